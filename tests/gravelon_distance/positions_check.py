#!/usr/bin/env python3
"""Checks `tidemark-inspect gravelon-positions` and `gravelon-random-site`
against an exact re-computation of Gravelon's distance rules.

Usage: positions_check.py TIDEMARK_INSPECT

Rationals are exact (fractions); a value stored as single is the float32
nearest to the exact value. The map label and the Data page show the
site's single to two decimals, so they agree at every position.
"""
import struct
import subprocess
import sys
from decimal import ROUND_HALF_UP, Decimal
from fractions import Fraction


def f32(x):
    return struct.unpack("<f", struct.pack("<f", float(Fraction(x))))[0]


def rows(inspect, *args):
    out = subprocess.run([inspect, *args], check=True, capture_output=True, text=True).stdout
    lines = out.splitlines()
    header = lines[0].split("\t")
    return [dict(zip(header, line.split("\t"))) for line in lines[1:]]


def check_positions(inspect, top):
    failures = []
    table = rows(inspect, "gravelon-positions", str(top))
    if len(table) != top + 1:
        return [f"{top}: {len(table)} rows"]
    for p, row in enumerate(table):
        km = f32(Fraction(p, top) * 10)
        x = f32(Fraction(p * 400, top))
        expected = {
            "position": str(p),
            "km": km,
            "sim_km": f32(Fraction(x) / 40),
            "mode": "sieve" if x > 120 else "pebble",
            "position_back": str(round(f32(Fraction(km) * top / 10))),
        }
        # The map label and the Data page round the site's single alike,
        # exact halves away from zero.
        expected["shown_km"] = str(Decimal(km).quantize(Decimal("0.01"), ROUND_HALF_UP))
        expected["label_km"] = expected["shown_km"]
        for key, want in expected.items():
            got = f32(float(row[key])) if isinstance(want, float) else row[key]
            if got != want:
                failures.append(f"{top} p={p} {key}: {row[key]} != {want}")
    return failures


def check_random(inspect, kind, seed, count):
    failures = []
    state = seed
    for row in rows(inspect, "gravelon-random-site", kind, str(seed), str(count)):
        if int(row["state"]) != state:
            failures.append(f"{kind}: state {row['state']} != {state}")
        state = (state * 134775813 + 1) % 2**32
        if kind == "sediment":
            km = f32(Fraction(((state * 69) >> 32) + 31, 10))
        else:
            km = f32(Fraction((state * 30) >> 32, 10))
        if f32(float(row["km"])) != km:
            failures.append(f"{kind}: km {row['km']} != {km}")
        for top in (400, 500):
            position = round(f32(Fraction(km) * top / 10))
            sieve = f32(Fraction(position * 400, top)) > 120
            if row[f"position_{top}"] != str(position):
                failures.append(f"{kind}: position at {top} {row[f'position_{top}']} != {position}")
            if row[f"mode_{top}"] != ("sieve" if kind == "sediment" else "pebble") or sieve != (kind == "sediment"):
                failures.append(f"{kind}: km {km} lands in {row[f'mode_{top}']} mode at {top}")
    return failures


def main():
    inspect = sys.argv[1]
    failures = check_positions(inspect, 400) + check_positions(inspect, 500)
    failures += check_random(inspect, "sediment", 20261213, 2000)
    failures += check_random(inspect, "pebble", 4242, 2000)
    for line in failures[:20]:
        print(line)
    print(f"{len(failures)} disagreements")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
