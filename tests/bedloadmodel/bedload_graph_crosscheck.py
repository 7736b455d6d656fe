#!/usr/bin/env python3
"""Checks tidemark-inspect bedload-graph against an independent float32
computation of the Zingg ratios and the summary means, on a seeded random set
of sites in the record-line form."""
import math
import os
import random
import struct
import subprocess
import sys
import tempfile

INSPECT = sys.argv[1]


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def f32_ulp(x):
    return 2.0 ** (math.frexp(abs(x))[1] - 24) if x else 2.0 ** -149


def close(text, value):
    """The printed single within one float32 unit in the last place of value."""
    if text == '' or value == '':
        return text == value
    return abs(f32(float(text)) - f32(value)) <= f32_ulp(f32(value))


def run(*args):
    result = subprocess.run([INSPECT, 'bedload-graph', *args], capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f'{args}: exit {result.returncode}: {result.stderr}')
    lines = result.stdout.strip('\n').split('\n')
    return lines[0].split('\t'), [line.split('\t') for line in lines[1:]]


def ratio(a, b):
    return 0.0 if abs(b) <= 1e-4 else f32(a / b)


def sphericity(a, b, c):
    if a < 1e-4:
        return -1
    r = f32(b * c / (a * a))
    return -1 if r < 0 else 0 if r == 0 else f32(math.exp(f32(1 / 3) * math.log(r)))


def flatness(a, b, c):
    return -1 if c < 1e-4 else f32((a + b) * 50 / c)


def mean_of(values):
    kept = [v for v in values if v >= 0]
    total = 0.0
    for v in kept:
        total = f32(total + v)
    return f32(total / len(kept)) if kept else -1


# A pebble with an axis below 1e-4 mm leaves all three means alike.
def means(pebbles):
    pebbles = [p for p in pebbles if min(p) >= 1e-4]
    if not pebbles:
        return -1, -1, -1
    size = 0.0
    for a, b, c in pebbles:
        size = f32(size + (a + b + c) / 3)
    return (f32(size / len(pebbles)), mean_of([sphericity(*p) for p in pebbles]),
            mean_of([flatness(*p) for p in pebbles]))


def random_sites(rng):
    sites = []
    for _ in range(14):
        km = f32(rng.choice([rng.uniform(0.1, 3.0), rng.uniform(3.01, 10.0)]))
        pebbles = []
        for _ in range(rng.choice([0, 0, 1, 3, 8])):
            a = f32(rng.uniform(5, 120))
            b = f32(a * rng.uniform(0.2, 1.0))
            c = f32(b * rng.uniform(0.0, 1.0)) if rng.random() > 0.1 else 0.0
            pebbles.append((a, b, c))
        sites.append((km, pebbles))
    return sites


def write_sites(path, sites):
    with open(path, 'w') as out:
        for k, (km, pebbles) in enumerate(sites, 1):
            out.write(f'site\t{k}\ndistance\t{km:.9g}\n')
            for p in pebbles:
                out.write('pebble\t' + '\t'.join(f'{v:.9g}' for v in p) + '\n')


def expected_summary(sites, program, mean):
    if program == 'siftwell' and not any(p for _, p in sites):
        return []
    rows = []
    for k, (km, pebbles) in enumerate(sites, 1):
        if program == 'gravelon' and km > 3:
            rows.append([''] * 6)
            continue
        values = means(pebbles)
        cells = [v if v > 0 else '' for v in values]
        rows.append([str(k), km, *cells, cells[['size', 'sphericity', 'flatness'].index(mean)]])
    return rows


def main():
    rng = random.Random(20261213)
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, 'sites.tsv')
        sites = random_sites(rng)
        write_sites(path, sites)
        for program in ('gravelon', 'siftwell'):
            for mean in ('size', 'sphericity', 'flatness'):
                header, rows = run(path, '--summary', mean, '--program', program)
                assert header == ['site', 'distance', 'mean_size', 'mean_sphericity', 'mean_flatness', 'plotted']
                expected = expected_summary(sites, program, mean)
                assert len(rows) == len(expected), (program, mean, len(rows), len(expected))
                for got, want in zip(rows, expected):
                    assert got[0] == want[0], (got, want)
                    assert all(close(g, w) for g, w in zip(got[1:], want[1:])), (program, mean, got, want)
        # Siftwell without a single pebble has no rows.
        write_sites(path, [(km, []) for km, _ in sites[:3]])
        assert run(path, '--summary', 'size', '--program', 'siftwell')[1] == []
        for km, pebbles in sites:
            write_sites(path, [(km, pebbles)])
            header, rows = run(path, '--mode', '8')
            assert header == ['x', 'y']
            want = [(ratio(c, b), ratio(b, a)) for a, b, c in pebbles]
            assert len(rows) == len(want)
            assert all(close(x, wx) and close(y, wy) for (x, y), (wx, wy) in zip(rows, want)), (rows, want)
    print('bedload-graph cross-check passed')


if __name__ == '__main__':
    main()
