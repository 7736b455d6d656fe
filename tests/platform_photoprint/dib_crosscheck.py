#!/usr/bin/env python3
"""Builds the BMP cases with struct, reads each with a small reader of its own
and checks that `tidemark-inspect dib` reports the same fields."""
import os
import struct
import subprocess
import sys
import tempfile


def bmp(header_size=40, width=3, height=3, bpp=24, image_size=0, pixel_bytes=36, off_bits=None, prefix=0):
    if off_bits is None:
        off_bits = 14 + header_size
    if header_size == 12:
        header = struct.pack('<IHHHH', 12, width & 0xFFFF, height & 0xFFFF, 1, bpp)
    else:
        header = struct.pack('<IiiHHII', header_size, width, height, 1, bpp, 0, image_size)
        header += bytes(header_size - len(header))
    pixels = bytes((i * 7 + 1) & 0xFF for i in range(pixel_bytes))
    file_header = b'BM' + struct.pack('<IHHI', 14 + len(header) + pixel_bytes, 0, 0, off_bits)
    return b'x' * prefix + file_header + header + pixels


def expected(data, offset):
    refused = {'accepted': 0, 'header_bytes': 0, 'width': 0, 'height': 0,
               'bits_per_pixel': 0, 'image_size': 0, 'bits_bytes': 0}
    rest = data[offset:]
    if len(rest) < 14 or rest[:2] != b'BM':
        return refused
    off_bits, = struct.unpack_from('<I', rest, 10)
    if off_bits < 15 or len(rest) - off_bits < 1:
        return refused
    header = rest[14:off_bits]
    if len(header) < 4:
        return refused
    size, = struct.unpack_from('<I', header, 0)
    if size == 12 and len(header) >= 12:
        _, width, height, _, bpp = struct.unpack_from('<IHHHH', header, 0)
        stored = 0
        image = height * ((width * bpp + 31) // 32 * 4)
    elif size == 40 and len(header) >= 40:
        _, width, height, _, bpp, _, stored = struct.unpack_from('<IiiHHII', header, 0)
        height = abs(height)
        image = stored if stored else height * ((max(width, 0) * bpp + 31) // 32 * 4)
    else:
        return refused
    limit = 2**31 - 1
    if not (1 <= width <= limit and 1 <= height <= limit and 32 <= image <= min(limit, len(rest) - off_bits)):
        return refused
    return {'accepted': 1, 'header_bytes': len(header), 'width': width, 'height': height,
            'bits_per_pixel': bpp, 'image_size': stored, 'bits_bytes': image}


CASES = [
    ('2x2 at 24 bits', bmp(width=2, height=2, pixel_bytes=16), 0),
    ('3x3 at 24 bits', bmp(), 0),
    ('pixel offset at the end', bmp(pixel_bytes=0), 0),
    ('image size 100 kept', bmp(image_size=100, pixel_bytes=100), 0),
    ('image size 100 beyond the stream', bmp(image_size=100), 0),
    ('top-down', bmp(height=-3), 0),
    ('108-byte header', bmp(header_size=108), 0),
    ('core header', bmp(header_size=12), 0),
    ('colour table', bmp(bpp=8, height=8, off_bits=54 + 1024, pixel_bytes=1024 + 32), 0),
    ('at offset 5', bmp(prefix=5), 5),
    ('stride beyond int32', bmp(width=0x40000000, height=1, bpp=32, pixel_bytes=64), 0),
    ('rows beyond int64', bmp(width=0x7FFFFFFF, height=0x7FFFFFFF, bpp=0xFFFF), 0),
    ('image size 0x7FFFFFFF', bmp(image_size=0x7FFFFFFF), 0),
]


def inspect(tool, path, offset):
    args = [tool, 'dib', path] + (['--offset', str(offset)] if offset else [])
    out = subprocess.run(args, check=True, capture_output=True, text=True).stdout.splitlines()
    assert out[0] == 'field\tvalue', out[0]
    return {k: int(v) for k, v in (line.split('\t') for line in out[1:])}


def main():
    tool = sys.argv[1]
    failures = 0
    accepted = 0
    with tempfile.TemporaryDirectory() as folder:
        for name, data, offset in CASES:
            path = os.path.join(folder, 'case.bmp')
            with open(path, 'wb') as f:
                f.write(data)
            want = expected(data, offset)
            got = inspect(tool, path, offset)
            accepted += want['accepted']
            if got != want:
                failures += 1
                print(f'{name}: inspect {got} != struct {want}')
    if accepted < 5:
        print('too few accepted cases: the builder is wrong')
        failures += 1
    print(f'{len(CASES)} bitmaps, {failures} disagreements')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
