#!/usr/bin/env python3
"""Unpacks a flow project file (Eddyworks' .ew or Gaugeline's .gn) with struct,
on its own, and checks that `tidemark-inspect ew|gn` and `ew|gn --sites` print
the same values.

Usage: ew_crosscheck.py TOOL FILE [ew|gn]"""
import struct
import subprocess
import sys


def f32(value):
    return struct.unpack('<f', struct.pack('<f', value))[0]


# Gaugeline leaves Eddyworks' river slots unused and prints them by offset.
SLOT_NAMES = {'ew': ('season', 'intervals', 'seed'), 'gn': ('byte_4', 'int_21', 'int_45')}


def text_lengths(data, offset):
    lengths = []
    for _ in range(4):
        (length,) = struct.unpack_from('<i', data, offset)
        lengths.append(length)
        offset += 4 + length
    return lengths, offset


def inspect(tool, program, *args):
    out = subprocess.run([tool, program, *args], check=True, capture_output=True, text=True).stdout
    lines = [line.split('\t') for line in out.splitlines()]
    return lines[0], lines[1:]


def main(tool, path, program='ew'):
    data = open(path, 'rb').read()
    season_name, intervals_name, seed_name = SLOT_NAMES[program]
    (magic, season, perim, area, auto_complete, auto_intervals, intervals,
     xq, yq, style, size, colour, lines, terms, seed, n) = struct.unpack_from('<IBiiB3xiiBBBxiiBxxxiii', data, 0)
    expected = {
        'magic': '0x%08X' % magic, season_name: season, 'perimeter_method': perim, 'area_method': area,
        'auto_complete': auto_complete, 'auto_intervals': auto_intervals, intervals_name: intervals,
        'x_quantity': xq, 'y_quantity': yq, 'point_style': style, 'point_size': size,
        'point_color': '0x%08X' % colour, 'show_lines': lines, 'terms': terms, seed_name: seed, 'sites': n,
    }
    heading, rows = inspect(tool, program, path)
    assert heading == ['field', 'value'], heading
    got = dict(rows)
    assert list(got) == list(expected), (list(got), list(expected))
    for key, value in expected.items():
        assert got[key] == str(value), (key, got[key], value)

    heading, rows = inspect(tool, program, '--sites', path)
    assert len(rows) == n, rows
    offset = 53
    for number, row in enumerate(rows, 1):
        cells = dict(zip(heading, row))
        (np,) = struct.unpack_from('<i', data, offset)
        points = [struct.unpack_from('<ff', data, offset + 4 + 8 * i) for i in range(np)]
        offset += 4 + 8 * np
        (nt,) = struct.unpack_from('<i', data, offset)
        times = struct.unpack_from('<%df' % nt, data, offset + 4)
        offset += 4 + 4 * nt
        distance, markers, width, gradient = struct.unpack_from('<4f', data, offset)
        offset += 16
        if program == 'gn':
            (kind,) = struct.unpack_from('<B', data, offset)
            offset += 1
            size = 0
            if kind:
                (size,) = struct.unpack_from('<i', data, offset)
                offset += 4 + size
            lengths, offset = text_lengths(data, offset)
            stored = kind in (1, 2) and size > 0
            extras = [kind if stored else 0, size if stored else 0] + lengths
            names = ['photo_kind', 'photo_bytes', 'grid_ref_len', 'flow_direction_len', 'camera_direction_len',
                     'notes_len']
            for key, value in zip(names, extras):
                assert cells[key] == str(value), (key, cells[key], value)
        assert cells['site'] == str(number)
        assert int(cells['points']) == np and int(cells['times']) == nt
        for key, value in (('distance_km', distance), ('width_m', width),
                           ('marker_distance_m', markers), ('gradient_deg', gradient)):
            assert float(cells[key]) == value, (key, cells[key], value)
        # The hydraulics by their textbook formulas, compared loosely: the
        # program rounds each single-precision step.
        depths = [y for _, y in points]
        mean_depth = sum(depths) / len(depths)
        velocity = 0.85 * markers / (sum(times) / len(times))
        area0 = mean_depth * width
        area1 = sum((x2 - x1) * (y1 + y2) / 2 for (x1, y1), (x2, y2) in zip(points, points[1:]))
        p0 = 2 * mean_depth + width
        p1 = sum(((x2 - x1) ** 2 + (y2 - y1) ** 2) ** 0.5 for (x1, y1), (x2, y2) in zip(points, points[1:]))
        used_area = area1 if area else area0
        used_perimeter = p1 if perim else p0
        for key, value in (('mean_depth', mean_depth), ('greatest_depth', max(depths + [0])),
                           ('average_velocity', velocity), ('area_a0', area0), ('area_a1', area1),
                           ('perimeter_p0', p0), ('perimeter_p1', p1),
                           ('hydraulic_radius', used_area / used_perimeter), ('discharge', used_area * velocity)):
            assert abs(float(cells[key]) - value) <= 1e-5 * max(1, abs(value)), (key, cells[key], value)
    print(program, 'inspect agrees with struct for', path)


if __name__ == '__main__':
    main(*sys.argv[1:4])
