#!/usr/bin/env python3
"""tidemark-inspect qba against the fixture script's values: the header rows
of golden.qba, and each --sites block read back by the bedload subcommand."""
import os
import subprocess
import sys
import tempfile

inspect, fixtures = sys.argv[1], sys.argv[2]


def run(*args):
    return subprocess.run([inspect, *args], check=True, capture_output=True, text=True).stdout


header = dict(line.split('\t') for line in run('qba', fixtures + '/golden.qba').splitlines()[1:])
assert header['magic'] == '0x000A3011', header['magic']
assert header['def_sieves'] == '10' and header['def10_phi'] == '5' and header['def10_empty'] == '100'
assert header['style2_point_color'] == '0x0000FF00' and header['style3_style'] == '7'
assert header['sites'] == '2' and header['trailing_bytes'] == '0'

blocks = run('qba', '--sites', fixtures + '/golden.qba').split('site\t')[1:]
means = []
with tempfile.TemporaryDirectory() as folder:
    for block in blocks:
        path = os.path.join(folder, 'site%d.tsv' % len(means))
        with open(path, 'w') as f:
            f.write(block.split('\n', 1)[1])
        summary = dict(line.split('\t') for line in run('bedload', path).splitlines()[1:])
        means.append((summary['total'], summary['mean_size']))
assert means == [('100', '30'), ('0', '20')], means

refused = subprocess.run([inspect, 'qba', fixtures + '/truncated.qba'], capture_output=True, text=True)
assert refused.returncode == 1 and 'incomplete or damaged' in refused.stderr
print('ok')
