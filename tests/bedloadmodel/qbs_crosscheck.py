#!/usr/bin/env python3
"""Reads Gravelon's project fixtures with struct on its own and checks that
tidemark-inspect qbs and qbs --sites agree."""
import os
import struct
import subprocess
import sys

INSPECT, FIXTURES = sys.argv[1], sys.argv[2]


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def single(text):
    return f32(float(text))


def parse(data):
    magic, = struct.unpack_from('<i', data, 0)
    pos = 4
    styles = []
    if magic == 667684:
        for _ in range(4):
            style, size, point, series, kind = struct.unpack_from('<B3xiIIB3x', data, pos)
            styles.append((kind, style, size, point, series))
            pos += 20
    count, = struct.unpack_from('<i', data, pos)
    pos += 4
    sites = []
    for _ in range(count):
        site = {'sieves': [], 'pebbles': [], 'rocks': []}
        n, = struct.unpack_from('<i', data, pos); pos += 4
        for _ in range(n):
            site['sieves'].append(struct.unpack_from('<iffff', data, pos)[:3]); pos += 20
        n, = struct.unpack_from('<i', data, pos); pos += 4
        for _ in range(n):
            site['pebbles'].append(struct.unpack_from('<fff', data, pos)); pos += 12
        site['distance'], = struct.unpack_from('<f', data, pos); pos += 4
        n, = struct.unpack_from('<i', data, pos); pos += 4
        for _ in range(n):
            site['rocks'].append(struct.unpack_from('<iifffiii', data, pos)); pos += 32
        sites.append(site)
    return magic, styles, sites, len(data) - pos


def inspect(*args):
    result = subprocess.run([INSPECT, 'qbs', *args], capture_output=True, text=True, check=True)
    return [line.split('\t') for line in result.stdout.strip('\n').split('\n')]


def check(name):
    path = os.path.join(FIXTURES, name)
    with open(path, 'rb') as f:
        magic, styles, sites, trailing = parse(f.read())
    rows = inspect(path)
    assert rows[0] == ['field', 'value']
    fields = dict(rows[1:])
    assert fields['magic'] == f'0x{magic:08X}'
    assert fields['layout'] == ('current' if styles else 'older')
    for k, (kind, style, size, point, series) in enumerate(styles, 1):
        assert fields[f'style{k}_kind'] == str(kind) and fields[f'style{k}_style'] == str(style)
        assert fields[f'style{k}_size'] == str(size)
        assert fields[f'style{k}_point_color'] == f'0x{point:08X}'
        assert fields[f'style{k}_series_color'] == f'0x{series:08X}'
    assert fields['sites'] == str(len(sites)) and fields['trailing_bytes'] == str(trailing)

    expected = []
    for k, site in enumerate(sites, 1):
        expected.append(('site', k))
        expected.append(('distance', site['distance']))
        expected += [('sieve', *row) for row in site['sieves']]
        expected += [('pebble', *row) for row in site['pebbles']]
        expected += [('rock', *row) for row in site['rocks']]
    got = inspect('--sites', path)
    assert len(got) == len(expected), (name, got, expected)
    for line, want in zip(got, expected):
        assert line[0] == want[0], (line, want)
        for text, value in zip(line[1:], want[1:]):
            assert (int(text) == value) if isinstance(value, int) else (single(text) == value), (line, want)


for fixture in ('pebbles.qbs', 'older-sieves.qbs'):
    check(fixture)
print('qbs cross-check passed')
