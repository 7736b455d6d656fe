#!/usr/bin/env python3
"""Independent model of the simulated river reach, checked against
`tidemark-inspect river`.

Written with the standard library only and double intermediates; every value
that the reach stores in single precision is rounded to single here at the same
point. The two must agree within one unit in the last place of a float.

usage: river_reference.py TIDEMARK_INSPECT
"""
import math
import struct
import subprocess
import sys

CLOCK = 12345
SEEDS = (0, 1000, -5)
SEASONS = (0, 1, 2, 3)


def single(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def float_bits(x):
    return struct.unpack('<i', struct.pack('<f', x))[0]


def ulps_apart(a, b):
    ia, ib = float_bits(a), float_bits(b)
    # Map the sign-magnitude order onto a two's-complement line.
    if ia < 0:
        ia = -0x80000000 - ia
    if ib < 0:
        ib = -0x80000000 - ib
    return abs(ia - ib)


class Generator:
    """state := state * 134775813 + 1 (mod 2^32), drawn from the new state."""

    def __init__(self):
        self.state = 0

    def seed(self, value):
        self.state = value & 0xFFFFFFFF

    def uniform(self):
        self.state = (self.state * 134775813 + 1) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def normal(self, mean, sd):
        while True:
            u1 = 2.0 * self.uniform() - 1.0
            u2 = 2.0 * self.uniform() - 1.0
            s = u1 * u1 + u2 * u2
            if 0.0 < s < 1.0:
                return u1 * math.sqrt(-2.0 * math.log(s) / s) * sd + mean


def muldiv(a, b, c):
    product = a * b
    q, r = divmod(abs(product), abs(c))
    if 2 * r >= abs(c):
        q += 1
    return q if (product < 0) == (c < 0) else -q


class Reach:
    def __init__(self, large, seed, season, clock):
        self.max_position = 500 if large else 400
        self.seed = seed
        self.season = season
        self.clock = clock
        self.rng = Generator()

    def seed_for(self, pos):
        self.rng.seed(pos // 4 + self.seed)

    def width(self, pos):
        c = single(pos * 3.3 / self.max_position)
        self.seed_for(pos)
        w = single(self.rng.normal(c, 0.05 * c) + 0.7)
        return min(max(w, 0.4), 4.0)

    def max_depth(self, pos):
        c = single((1.0 - math.exp(-0.01 * pos)) * 0.6 + 0.4)
        self.seed_for(pos)
        return single(self.rng.normal(c, 0.05 * c))

    def gradient_noise(self, pos):
        self.seed_for(pos)
        return single(self.rng.uniform() * 2.0)

    def velocity(self, pos):
        v = single((1.0 - math.exp(-0.00865 * pos)) * 0.9 + 0.1)
        v = single(v * {0: 3.0, 1: 2.0, 2: 0.5}.get(self.season, 1.0))
        self.rng.seed(self.clock)
        return single(self.rng.normal(v, 0.05 * v))

    def gradient(self, pos, noise):
        r = single(math.pi / 180.0)
        product = (7.0 * math.exp(-0.00865 * pos) + 1.0 + noise) * r
        angle = single(product)
        return angle, single(angle * 180.0 / math.pi), single(math.tan(product))

    def thalweg(self, pos, w):
        return single(math.sin(pos * math.pi / 100.0) * (0.4 * w) + 0.5 * w)

    def water_surface_width(self, w, d, a):
        h = single({1: 0.25, 2: 0.75, 3: 0.5}.get(self.season, 0.0) * d)
        k_left = single(8.0 * math.log(2.0) / a)
        k_right = single(8.0 * math.log(2.0) / (w - a))
        drop = math.log(d / (d - h))
        return single(w - single(drop / k_left) - single(drop / k_right))

    def row(self, track):
        pos = muldiv(track, self.max_position, 400)
        w = self.width(pos)
        d = self.max_depth(pos)
        noise = self.gradient_noise(pos)
        angle, degrees, tangent = self.gradient(pos, noise)
        a = self.thalweg(pos, w)
        return [pos, w, d, noise, angle, degrees, tangent, self.velocity(pos),
                self.water_surface_width(w, d, a), a]


def inspect_rows(inspect, large, seed, season):
    last = 500 if large else 400
    out = subprocess.run(
        [inspect, 'river', '--layout', 'large' if large else 'small', '--seed', str(seed),
         '--season', str(season), '--clock', str(CLOCK), '--tracks', '0:%d' % last],
        check=True, capture_output=True, text=True).stdout.splitlines()
    header = out[0].split('\t')
    expected = ['track', 'position', 'width', 'max_depth', 'gradient_noise', 'gradient_angle',
                'gradient_deg', 'gradient_tangent', 'surface_velocity', 'water_surface_width',
                'thalweg']
    if header != expected:
        raise SystemExit('unexpected header: %r' % header)
    if len(out) != last + 2:
        raise SystemExit('expected %d rows, got %d' % (last + 1, len(out) - 1))
    return [line.split('\t') for line in out[1:]]


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    inspect = sys.argv[1]
    failures = 0
    compared = 0
    for large in (False, True):
        for seed in SEEDS:
            for season in SEASONS:
                reach = Reach(large, seed, season, CLOCK)
                for cells in inspect_rows(inspect, large, seed, season):
                    track = int(cells[0])
                    mine = reach.row(track)
                    if int(cells[1]) != mine[0]:
                        failures += 1
                        print('layout %s seed %d track %d: position %s, expected %d'
                              % ('large' if large else 'small', seed, track, cells[1], mine[0]))
                        continue
                    for name, text, value in zip(('width', 'max_depth', 'gradient_noise',
                                                  'gradient_angle', 'gradient_deg',
                                                  'gradient_tangent', 'surface_velocity',
                                                  'water_surface_width', 'thalweg'),
                                                 cells[2:], mine[1:]):
                        compared += 1
                        if ulps_apart(float(text), value) > 1:
                            failures += 1
                            if failures <= 20:
                                print('layout %s seed %d season %d track %d: %s %s, expected %.9g'
                                      % ('large' if large else 'small', seed, season, track,
                                         name, text, value))
    print('%d values compared, %d differ by more than 1 ulp' % (compared, failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
