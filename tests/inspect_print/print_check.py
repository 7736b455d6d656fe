#!/usr/bin/env python3
"""tidemark-inspect print, checked on what goes on paper.

Studies are packed with the fixture writers; the PDF files are read back with
pdftotext and pdftocairo. Usage: print_check.py TIDEMARK-INSPECT FIXTURES.
"""
import importlib.util
import json
import math
import os
import re
import resource
import signal
import subprocess
import sys
import tempfile

INSPECT = sys.argv[1]
FIXTURES = sys.argv[2]


def writer(program):
    """The fixture writer of a program's project files, as a module."""
    spec = importlib.util.spec_from_file_location(program + '_fixtures',
                                                  os.path.join(FIXTURES, program, 'make_fixtures.py'))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


gaugeline = writer('gaugeline')
siftwell = writer('siftwell')

FAILURES = []


def check(condition, message):
    if not condition:
        FAILURES.append(message)
        print('FAIL:', message)


def run(args, screen=None, file_limit=None):
    env = dict(os.environ)
    env['QT_QPA_PLATFORM'] = 'offscreen' if screen is None else 'offscreen:configfile=' + screen
    env['XDG_CONFIG_HOME'] = TMP
    if file_limit is not None:
        env['XDG_CACHE_HOME'] = TMP  # a cache written under the limit stays in the test's folder
    done = subprocess.run([INSPECT, 'print'] + args, capture_output=True, text=True, env=env, timeout=300,
                          preexec_fn=None if file_limit is None else lambda: full_disk(file_limit))
    return done.returncode, done.stdout, done.stderr


def full_disk(size):
    """In the child: the kernel refuses writes past size bytes, as a full disk refuses them."""
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (size, resource.getrlimit(resource.RLIMIT_FSIZE)[1]))


def printout(args, screen=None):
    code, out, err = run(args, screen)
    check(code == 0, 'print %s exits 0: %s' % (' '.join(args), err))
    return out.splitlines()[1:]


def pdftotext(pdf, *options):
    return subprocess.run(['pdftotext'] + list(options) + [pdf, '-'], capture_output=True, text=True).stdout


def screen(width, height):
    path = os.path.join(TMP, 'screen%dx%d.json' % (width, height))
    with open(path, 'w') as f:
        json.dump({'screens': [{'name': 'screen', 'x': 0, 'y': 0, 'width': width, 'height': height,
                                'logicalDpi': 96, 'logicalBaseDpi': 96, 'dpr': 1}]}, f)
    return path


def write(name, data):
    path = os.path.join(TMP, name)
    with open(path, 'wb') as f:
        f.write(data)
    return path


def note_lines(count):
    return b'{\\rtf1\\ansi ' + b''.join(b'Note line %d about the riffle below the bridge.\\par ' % n
                                         for n in range(1, count + 1)) + b'}'


def printed_note_lines(pdf, *options):
    return [int(n) for n in re.findall(r'Note line (\d+) about', pdftotext(pdf, *options))]


def notes_print_whole():
    site = gaugeline.site([(0, 0), (2, 0.5), (4, 0)], [10], 1.5, 10, 4, 2, grid_ref=b'SD1',
                          notes=note_lines(45))
    study = write('notes.gn', gaugeline.header(0x204C, 1, 0, 3, 1, (0, 7, 7, 10, 0xFF, 1, 3), 1) + site)
    pdf = os.path.join(TMP, 'notes.pdf')
    pages = printout(['gaugeline', study, 'sites', '--pdf', pdf])
    check(len(pages) == 2, '45 lines of notes take two pages: %s' % pages)
    found = printed_note_lines(pdf)
    check(found == list(range(1, 46)), 'every note line printed once, in order: %s' % found)
    first_page = printed_note_lines(pdf, '-f', '1', '-l', '1')
    check(0 < len(first_page) < 45, 'the notes begin on the site page: %s' % first_page)
    check('Notes continue on the next page' in pdftotext(pdf, '-f', '1', '-l', '1'), 'page 1 says the notes go on')
    # Siftwell: a sieve page, then information pages that take all the notes.
    rows = [(phi, 100, 100 + 10 * (phi % 3), 0, 0) for phi in range(-4, 6)]
    study = write('notes.qba', siftwell.project(siftwell.GOLDEN_STYLES,
                                                [siftwell.site(rows, [], None, 2.5, b'NY1', note_lines(90))]))
    pdf = os.path.join(TMP, 'notes-siftwell.pdf')
    pages = printout(['siftwell', study, 'site', '--pdf', pdf])
    found = printed_note_lines(pdf)
    check(found == list(range(1, 91)), 'Siftwell prints every note line once, in order: %s' % found)
    check(len(pages) >= 3, 'Siftwell: sieve page and information pages: %s' % pages)


def graph_same_on_any_screen():
    for program, study in (('gaugeline', 'gaugeline/golden.gn'), ('eddyworks', 'eddyworks/golden.ew')):
        boxes = []
        for width, height in ((800, 600), (1280, 1024)):
            pdf = os.path.join(TMP, 'graph-%s-%d.pdf' % (program, width))
            printout([program, os.path.join(FIXTURES, study), 'graph', '--pdf', pdf], screen(width, height))
            boxes.append(re.findall(r'<word [^>]*>[^<]*</word>', pdftotext(pdf, '-bbox')))
        check(len(boxes[0]) > 20, '%s graph page has its texts' % program)
        check(boxes[0] == boxes[1], '%s graph page: same texts at the same places at 800x600 and 1280x1024' % program)


def stroke_widths(pdf):
    """The width in points of every stroked path of page 1."""
    svg = os.path.join(TMP, 'lines.svg')
    subprocess.run(['pdftocairo', '-svg', '-f', '1', '-l', '1', pdf, svg], check=True)
    with open(svg) as f:
        text = f.read()
    widths = []
    for path in re.findall(r'<path [^>]*>', text):
        style = re.search(r'style="([^"]*)"', path)
        if not style or 'stroke-width' not in style.group(1) or 'stroke:none' in style.group(1):
            continue
        width = float(re.search(r'stroke-width:([\d.]+)', style.group(1)).group(1))
        matrix = re.search(r'transform="matrix\(([^)]*)\)"', path)
        scale = 1.0
        if matrix:
            a, b, c, d = [float(v) for v in matrix.group(1).split(',')[:4]]
            scale = math.sqrt(abs(a * d - b * c))
        widths.append(width * scale)
    return widths


def lines_half_a_point():
    for program, study, kind in (('eddyworks', 'eddyworks/golden.ew', 'site'),
                                 ('gaugeline', 'gaugeline/golden.gn', 'sites'),
                                 ('gaugeline', 'gaugeline/golden.gn', 'graph'),
                                 ('siftwell', 'siftwell/golden.qba', 'site')):
        pdf = os.path.join(TMP, 'lines-%s-%s.pdf' % (program, kind))
        printout([program, os.path.join(FIXTURES, study), kind, '--pdf', pdf])
        widths = stroke_widths(pdf)
        check(len(widths) > 20, '%s %s page has its lines' % (program, kind))
        thin = [w for w in widths if w < 0.5 - 1e-3]
        check(not thin, '%s %s page: no line under 0.5 pt: %s' % (program, kind, thin[:5]))


def pebble_axes_as_typed():
    rows = [(phi, 100, 100, 0, 0) for phi in range(-4, 6)]
    site = siftwell.site(rows, [(40.5, 34.5, 26.5), (60, 40, 20)], None, 2.5, b'NY1', b'')
    study = write('pebbles.qba', siftwell.project(siftwell.GOLDEN_STYLES, [site]))
    pdf = os.path.join(TMP, 'pebbles.pdf')
    printout(['siftwell', study, 'site', '--pdf', pdf])
    words = pdftotext(pdf).split()
    for axis in ('40.5', '34.5', '26.5', '60.0', '40.0', '20.0'):
        check(axis in words, 'pebble axis %s printed as typed: %s' % (axis, [w for w in words if '.' in w][:30]))


def pan_reads_as_drawn():
    # phi 4 taken out of the set: the pan (phi 5) is "> 3" in the table and
    # under both sieve graphs, and no digit of the axis's own labels hides
    # under the drawn ones.
    rows = [(phi, 100, 110, 0, 0) for phi in list(range(-4, 4)) + [5]]
    site = siftwell.site(rows, [], None, 2.5, b'NY1', b'')
    study = write('pan.qba', siftwell.project(siftwell.GOLDEN_STYLES, [site]))
    pdf = os.path.join(TMP, 'pan.pdf')
    printout(['siftwell', study, 'site', '--pdf', pdf])
    text = pdftotext(pdf)
    pans = re.findall(r'>\s?-?\d+', text)
    check(len(pans) == 3 and all(re.fullmatch(r'>\s?3', pan) for pan in pans), 'the pan reads > 3: %s' % pans)


def unwritable_pdf_leaves_no_file():
    golden = os.path.join(FIXTURES, 'eddyworks/golden.ew')
    for name, limit, reason in (('full', 2000, 'File too large'), ('gone', None, 'No such file or directory')):
        folder = os.path.join(TMP, name)
        if limit is not None:
            os.mkdir(folder)
        pdf = os.path.join(folder, 'out.pdf')
        code, out, err = run(['eddyworks', golden, 'site', '--pdf', pdf], file_limit=limit)
        check(code == 1 and pdf in err and reason in err, '%s: exit 1 with the reason: %d %s' % (name, code, err))
        check(not os.path.exists(folder) or os.listdir(folder) == [], '%s: no file is left' % name)


def usage_errors():
    for args in (['gaugeline', '-', 'site', '--pdf', 'x.pdf'], ['eddyworks', '-', 'summary-data', '--pdf', 'x.pdf'],
                 ['siftwell', '-', 'graph', '--pdf', 'x.pdf'], ['gravelon', '-', 'sites'],
                 ['eddyworks', '-', 'sites', '--pdf', 'x.pdf', '--page-size', 'a3'], ['word', '-', 'sites']):
        code, _, err = run(args)
        check(code == 2 and 'usage: tidemark-inspect print' in err, 'usage error for %s: %d %s' % (args, code, err))


with tempfile.TemporaryDirectory() as TMP:
    os.chdir(TMP)
    notes_print_whole()
    graph_same_on_any_screen()
    lines_half_a_point()
    pebble_axes_as_typed()
    pan_reads_as_drawn()
    unwritable_pdf_leaves_no_file()
    usage_errors()
sys.exit(1 if FAILURES else 0)
