#!/usr/bin/env python3
"""Checks tidemark-inspect's bedload and sieve output against an independent
float32 computation and a site stream packed with struct."""
import math
import os
import struct
import subprocess
import sys
import tempfile

INSPECT = sys.argv[1]


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def inspect(*args, check=True):
    result = subprocess.run([INSPECT, *args], capture_output=True, text=True)
    if check and result.returncode != 0:
        sys.exit(f'{args}: exit {result.returncode}: {result.stderr}')
    return result


def bedload(*args, check=True):
    return inspect('bedload', *args, check=check)


def table(output):
    lines = output.strip().split('\n')
    header = lines[0].split('\t')
    return [dict(zip(header, line.split('\t'))) for line in lines[1:]]


def close(a, b, ulps=1):
    a = f32(a)
    return a == b or abs(a - b) <= ulps * abs(math.ulp(f32(b)))


EMPTY = {-6: 490.5, -5: 480, -4: 476.5, -3: 488, -2: 458, -1: 441.5, 0: 391, 1: 341, 2: 303.5, 3: 294, 4: 287.5}
FULL_5KM = [480.00, 476.53, 557.32, 893.00, 787.31, 505.20, 365.62, 310.65, 297.59, 287.50, 268.50]
PEBBLES = [(60, 40, 20), (30, 24, 6), (40, 40, 40), (0, 0, 0)]


def check_site(tmp):
    path = os.path.join(tmp, 'site.tsv')
    with open(path, 'w') as out:
        out.write('# the 5 km stack\ndistance\t5\n')
        for phi, full in zip(range(-5, 6), FULL_5KM):
            out.write(f'sieve\t{phi}\t{EMPTY.get(phi, 268.5)}\t{full}\n')
        for a, b, c in PEBBLES:
            out.write(f'pebble\t{a}\t{b}\t{c}\n')

    total = 0.0
    for phi, full in zip(range(-5, 6), FULL_5KM):
        total = f32(total + f32(full) - EMPTY.get(phi, 268.5))
    running = 0.0
    expected_sieves = []
    for phi, full in zip(range(-5, 6), FULL_5KM):
        percent = f32((f32(full) - EMPTY.get(phi, 268.5)) * 100 / total)
        running = f32(running + percent)
        expected_sieves.append((percent, running))

    def sphericity(a, b, c):
        if a < 1e-4:
            return -1
        r = f32(b * c / (a * a))
        return -1 if r < 0 else 0 if r == 0 else f32(math.exp(f32(1 / 3) * math.log(r)))

    def mean(values):
        kept = [v for v in values if v >= 0]
        s = 0.0
        for v in kept:
            s = f32(s + v)
        return f32(s / len(kept)) if kept else -1

    # A pebble with an axis below 1e-4 mm leaves all three means alike.
    counted = [p for p in PEBBLES if min(p) >= 1e-4]
    size = 0.0
    for a, b, c in counted:
        size = f32(size + (a + b + c) / 3)
    summary = {row['quantity']: float(row['value']) for row in table(bedload(path).stdout)}
    expected = {'total': total, 'mean_size': f32(size / len(counted)),
                'mean_sphericity': mean([sphericity(*p) for p in counted]),
                'mean_flatness': mean([f32((a + b) * 50 / c) for a, b, c in counted]),
                'stream_bytes': 284}
    for key, value in expected.items():
        assert close(summary[key], value), (key, summary[key], value)
    for row, (percent, cum) in zip(table(bedload(path, '--table', 'sieves').stdout), expected_sieves):
        assert close(float(row['percent']), percent) and close(float(row['cumpercent']), cum), row


def check_golden_stream(tmp):
    path = os.path.join(tmp, 'golden.tsv')
    with open(path, 'w') as out:
        out.write('sieve\t4\t287.5\t299.5\nsieve\t5\t268.5\t272.5\npebble\t60\t40\t20\n'
                  'rock\t3\t1\t1\t1.5\t0.5\t2\t0\t1\ndistance\t5\n')
    written = os.path.join(tmp, 'golden.bin')
    bedload(path, '--to-stream', written)
    packed = (struct.pack('<i', 2) + struct.pack('<i4f', 4, 287.5, 299.5, 75, 75)
              + struct.pack('<i4f', 5, 268.5, 272.5, 25, 100) + struct.pack('<i', 1)
              + struct.pack('<3f', 60, 40, 20) + struct.pack('<f', 5) + struct.pack('<i', 1)
              + struct.pack('<ii3f3i', 3, 1, 1, 1.5, 0.5, 2, 0, 1))
    with open(written, 'rb') as stream:
        data = stream.read()
    assert data == packed, data.hex()
    short = os.path.join(tmp, 'short.bin')
    with open(short, 'wb') as out:
        out.write(packed[:-10])
    result = bedload('--from-stream', short, check=False)
    assert result.returncode == 1 and result.stdout == '' and result.stderr, result


def check_sieve_distribution():
    for km in ('5', '7.5', '10', '3.025'):
        d = f32(float(km))
        scale = f32(200 * math.exp(-0.81 * d))
        step = f32(3 * scale / 50)
        fractions = [0.0] * 11
        for i in range(101):
            size = f32(i * step)
            density = f32(size * math.exp(-0.5 * (size / scale) ** 2) / (scale * scale))
            k = next((j for j in range(10) if 2.0 ** (5 - j) <= size), 10)
            fractions[k] = f32(fractions[k] + density * step)
        rows = table(inspect('sieve', km).stdout)
        for row in rows:
            grams = 1000 * fractions[int(row['index'])]
            assert abs(float(row['grams']) - grams) < 0.001, (km, row, grams)
        if km == '5':
            assert abs(float(rows[3]['reading2']) - 892.997) < 0.001, rows[3]
            assert float(rows[0]['reading1']) == 1480


if __name__ == '__main__':
    with tempfile.TemporaryDirectory() as tmp:
        check_site(tmp)
        check_golden_stream(tmp)
    check_sieve_distribution()
    print('inspect cross-check passed')
