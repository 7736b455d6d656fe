#!/usr/bin/env python3
"""tidemark-inspect print, checked on what goes on paper.

Studies are packed with the fixture writers; the PDF files are read back with
pdftotext, pdftocairo and pdftoppm. Usage: print_check.py TIDEMARK-INSPECT FIXTURES.
"""
import collections
import concurrent.futures
import html
import importlib.util
import json
import math
import os
import pwd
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
    # Also where wide margins draw the page smaller.
    for program, study, kind, margins in (('eddyworks', 'eddyworks/golden.ew', 'site', []),
                                          ('eddyworks', 'eddyworks/golden.ew', 'site', ['--margins', '40,40,10,10']),
                                          ('gaugeline', 'gaugeline/golden.gn', 'sites', []),
                                          ('gaugeline', 'gaugeline/golden.gn', 'graph', []),
                                          ('siftwell', 'siftwell/golden.qba', 'site', []),
                                          ('siftwell', 'siftwell/golden.qba', 'site', ['--margins', '10,10,40,40'])):
        kind_label = kind + ('-margins' if margins else '')
        pdf = os.path.join(TMP, 'lines-%s-%s.pdf' % (program, kind_label))
        printout([program, os.path.join(FIXTURES, study), kind, '--pdf', pdf] + margins)
        widths = stroke_widths(pdf)
        check(len(widths) > 20, '%s %s page has its lines' % (program, kind_label))
        thin = [w for w in widths if w < 0.5 - 1e-3]
        check(not thin, '%s %s page: no line under 0.5 pt: %s' % (program, kind_label, thin[:5]))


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


POINTS_PER_MM = 72 / 25.4

# Every data printout of the four programs, and one information text.
DATA_PRINTOUTS = [(program, study, kind)
                  for program, study, kinds in (
                      ('eddyworks', 'eddyworks/golden.ew', ('summary', 'graph', 'site', 'sites')),
                      ('gaugeline', 'gaugeline/golden.gn', ('summary', 'graph', 'sites')),
                      ('gravelon', 'gravelon/pebbles.qbs', ('site', 'sites', 'summary-data')),
                      ('siftwell', 'siftwell/golden.qba', ('site', 'sites', 'summary-data')))
                  for kind in kinds]
INFO_PRINTOUT = ('eddyworks', '-', 'info Ew_Velocity.htm')
MARGINS = {'0': (0, 0, 0, 0), '40/40/10/10': (40, 40, 10, 10), '10/10/40/40': (10, 10, 40, 40)}


def printed_words(pdf):
    """Per page: (width, height, [(x0, y0, x1, y1, word)]) in points, from pdftotext -bbox."""
    pages = []
    for page in re.finditer(r'<page width="([\d.]+)" height="([\d.]+)">(.*?)</page>',
                            pdftotext(pdf, '-bbox'), re.S):
        words = [tuple(float(v) for v in w[:4]) + (html.unescape(w[4]),)
                 for w in re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">'
                                     r'([^<]*)</word>', page.group(3))]
        pages.append((float(page.group(1)), float(page.group(2)), words))
    return pages


def print_with_margins(program, study, kind, margins, *extra):
    name = '%s-%s-%s' % (program, kind.replace(' ', '-'), margins.replace('/', '-'))
    pdf = os.path.join(TMP, name + '.pdf')
    study_path = study if study == '-' else os.path.join(FIXTURES, study)
    code, _, err = run([program, study_path] + kind.split() +
                       ['--pdf', pdf, '--margins', ','.join(str(m) for m in MARGINS[margins])] + list(extra))
    check(code == 0, '%s exits 0: %s' % (name, err))
    return printed_words(pdf) if code == 0 else []


def outside_margins(pages, margins):
    """The words of any page that are not inside the paper less the margins."""
    left, top, right, bottom = (m * POINTS_PER_MM for m in MARGINS[margins])
    slack = 0.75  # a glyph box's rounding, in points
    return [(n + 1, word) for n, (width, height, words) in enumerate(pages) for word in words
            if word[0] < left - slack or word[1] < top - slack or word[2] > width - right + slack
            or word[3] > height - bottom + slack]


def printing_user(program):
    """The name a program prints: the login name, or for Gaugeline (which asks
    for one) and a user without one, the name the tool answers with."""
    try:
        login = pwd.getpwuid(os.getuid()).pw_name
    except KeyError:
        login = ''
    return login if login and program != 'gaugeline' else 'Tidemark'


def printouts_inside_the_margins():
    jobs = [(printout, margins) for printout in DATA_PRINTOUTS + [INFO_PRINTOUT] for margins in MARGINS]
    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
        printed = dict(zip(jobs, pool.map(lambda job: print_with_margins(*job[0], job[1]), jobs)))
    for printout in DATA_PRINTOUTS + [INFO_PRINTOUT]:
        user = printing_user(printout[0])
        label = ' '.join(printout[::2])
        at_zero = collections.Counter(w[4] for _, _, words in printed[(printout, '0')] for w in words)
        check(len(at_zero) > 5, '%s has its words at 0 mm' % label)
        for margins in MARGINS:
            pages = printed[(printout, margins)]
            outside = outside_margins(pages, margins)
            check(not outside, '%s at %s mm: every word inside the margins: %s' % (label, margins, outside[:6]))
            words = collections.Counter(w[4] for _, _, page in pages for w in page)
            lost = sorted(word for word in at_zero if word not in words)
            check(not lost, '%s at %s mm: every word of 0 mm still printed: %s' % (label, margins, lost[:10]))
            if printout is not INFO_PRINTOUT:
                unnamed = [n + 1 for n, (_, _, page) in enumerate(pages) if user not in [w[4] for w in page]]
                check(not unnamed, '%s at %s mm: the name %s on every page: %s' % (label, margins, user, unnamed))


def read_pgm(path):
    """A binary greyscale PNM file as (width, height, bytes)."""
    with open(path, 'rb') as f:
        data = f.read()
    fields = re.match(rb'P5\s+(\d+)\s+(\d+)\s+(\d+)\s', data)
    return int(fields.group(1)), int(fields.group(2)), data[fields.end():]


def inked_cells(width, height, pixels, cell=6, border=4):
    """The cells of a page image holding anything dark; the sheet's outline
    and the light margin guide of the preview do not count."""
    cells = set()
    for y in range(border, height - border):
        row = pixels[y * width:(y + 1) * width]
        for x in range(border, width - border):
            if row[x] < 110:
                cells.add((x // cell, y // cell))
    return cells


def near_share(cells, others):
    """The share of cells with an inked cell of others at most one cell away."""
    if not cells:
        return 1.0
    near = sum(1 for x, y in cells if any((x + dx, y + dy) in others for dx in (-1, 0, 1) for dy in (-1, 0, 1)))
    return near / len(cells)


def preview_shows_the_paper():
    cases = [(('eddyworks', 'eddyworks/golden.ew', 'site'), '40/40/10/10'),
             (('eddyworks', 'eddyworks/golden.ew', 'summary'), '10/10/40/40'),
             (('siftwell', 'siftwell/golden.qba', 'site'), '10/10/40/40'),
             (('gaugeline', 'gaugeline/golden.gn', 'sites'), '40/40/10/10'),
             (INFO_PRINTOUT, '40/40/10/10')]
    for (program, study, kind), margins in cases:
        label = '%s %s at %s mm' % (program, kind, margins)
        name = 'preview-%s-%s' % (program, kind.replace(' ', '-'))
        shown = os.path.join(TMP, name + '.pgm')
        pdf = os.path.join(TMP, name + '.pdf')
        study_path = study if study == '-' else os.path.join(FIXTURES, study)
        code, _, err = run([program, study_path] + kind.split() +
                           ['--pdf', pdf, '--margins', ','.join(str(m) for m in MARGINS[margins]),
                            '--preview', shown], screen(1280, 1024))
        check(code == 0, '%s: preview written: %s' % (label, err))
        if code != 0:
            continue
        width, height, preview = read_pgm(shown)
        paper = os.path.join(TMP, name + '-paper')
        subprocess.run(['pdftoppm', '-gray', '-f', '1', '-l', '1', '-scale-to-x', str(width), '-scale-to-y',
                        str(height), '-singlefile', pdf, paper], check=True)
        paper_width, paper_height, printed = read_pgm(paper + '.pgm')
        check((paper_width, paper_height) == (width, height), '%s: same image size' % label)
        shown_cells = inked_cells(width, height, preview)
        paper_cells = inked_cells(paper_width, paper_height, printed)
        check(len(paper_cells) > 50, '%s: the paper has its content' % label)
        shares = (near_share(shown_cells, paper_cells), near_share(paper_cells, shown_cells))
        check(min(shares) > 0.95, '%s: the preview shows what the paper has, where it has it: %s' % (label, shares))


def margins_refused_as_print_setup_refuses_them():
    code, _, err = run(['eddyworks', '-', 'site', '--pdf', 'x.pdf', '--margins', '41,0,0,0'])
    check(code == 1 and 'The left margin cannot be 41 mm' in err and 'from 0 to 40 mm' in err,
          'a 41 mm margin is refused with what is accepted: %d %s' % (code, err))
    check(not os.path.exists('x.pdf'), 'nothing printed with refused margins')
    for margins in ('1,2,3', '1,2,3,x'):
        code, _, err = run(['eddyworks', '-', 'site', '--pdf', 'x.pdf', '--margins', margins])
        check(code == 2 and 'usage' in err, '--margins %s is a usage error: %d %s' % (margins, code, err))


with tempfile.TemporaryDirectory() as TMP:
    os.chdir(TMP)
    notes_print_whole()
    graph_same_on_any_screen()
    lines_half_a_point()
    pebble_axes_as_typed()
    pan_reads_as_drawn()
    unwritable_pdf_leaves_no_file()
    usage_errors()
    printouts_inside_the_margins()
    preview_shows_the_paper()
    margins_refused_as_print_setup_refuses_them()
sys.exit(1 if FAILURES else 0)
