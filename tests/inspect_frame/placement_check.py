#!/usr/bin/env python3
"""Checks `tidemark-inspect placement` against the placement rule.

Usage: placement_check.py TIDEMARK_INSPECT

Over a grid of screen sizes and task-bar positions: a screen wider than 1.4
times its height (exact rational test) gets a box as high as the work area and
4/3 of it wide (rounded, halves away from zero), its left edge the work area's
left plus (screen width - box width) // 2 toward zero; any other screen gets
the work area; an empty work area gives "maximise".
"""
import subprocess
import sys
from fractions import Fraction


def muldiv(a, b, c):
    q = Fraction(a * b, c)
    n = int(abs(q) + Fraction(1, 2))
    return n if q >= 0 else -n


def expected(w, h, work):
    l, t, r, b = work
    if r <= l or b <= t:
        return ["maximise", "", "", "", ""]
    if Fraction(w, h) > Fraction(7, 5):
        box = muldiv(b - t, 4, 3)
        d = w - box
        left = l + (abs(d) // 2) * (1 if d >= 0 else -1)
        return ["bounds", str(left), str(t), str(left + box), str(b)]
    return ["bounds", str(l), str(t), str(r), str(b)]


def main():
    inspect = sys.argv[1]
    cases = []
    for w in range(640, 3841, 97):
        for h in range(480, 2161, 89):
            for work in [(0, 0, w, h), (0, 0, w, h - 40), (0, 30, w, h), (60, 0, w, h), (0, 0, w - 48, h), (0, 0, w, 0)]:
                cases.append((w, h, work))
    # The edges of the rule, named.
    cases += [(1680, 1200, (0, 0, 1680, 1200)), (1681, 1200, (0, 0, 1681, 1200)), (1920, 1080, (0, 0, 1920, 1040))]
    args = [inspect, "placement"]
    for w, h, work in cases:
        args += [str(w), str(h), *map(str, work)]
    out = subprocess.run(args, check=True, capture_output=True, text=True).stdout.splitlines()
    assert out[0] == "placement\tleft\ttop\tright\tbottom", out[0]
    assert len(out) == len(cases) + 1, len(out)
    failures = 0
    for (w, h, work), line in zip(cases, out[1:]):
        got = line.split("\t")
        want = expected(w, h, work)
        if got != want:
            failures += 1
            print(f"{w}x{h} {work}: got {got}, want {want}")
    named = [line.split("\t")[1] for line in out[-3:]]
    if named != ["0", "40", "266"]:
        failures += 1
        print(f"named edges: {named}")
    print(f"{len(cases)} cases, {failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
