#!/usr/bin/env python3
"""Cross-checks `tidemark-inspect fit` against numpy's least squares.

Usage: fit_numpy_check.py TIDEMARK_INSPECT

On seeded random, well-conditioned point sets (x in 0..10, 8 to 30 points, 2
and 3 terms) the single-precision fit must agree with numpy.polyfit in double
precision, and R with sqrt(1 - SSres/SStot) of numpy's fit.
"""
import subprocess
import sys
import tempfile

import numpy as np

SETS = 20
REL_TOL = 1e-3
ABS_TOL = 1e-4
R_TOL = 1e-3


def run_fit(inspect, x, y, terms):
    with tempfile.NamedTemporaryFile("w", suffix=".tsv", delete=False) as f:
        f.write("# x\ty\n")
        for xi, yi in zip(x, y):
            f.write(f"{xi:.9g}\t{yi:.9g}\n")
        path = f.name
    out = subprocess.run([inspect, "fit", "--terms", str(terms), path],
                         check=True, capture_output=True, text=True).stdout.splitlines()
    header = out[0].split("\t")
    values = [float(v) for v in out[1].split("\t")]
    expected = [f"c{j}" for j in range(terms)] + ["R"]
    if header != expected:
        raise SystemExit(f"unexpected header {header}")
    return values[:-1], values[-1]


def close(a, b):
    return abs(a - b) <= max(REL_TOL * abs(b), ABS_TOL)


def main():
    inspect = sys.argv[1]
    failures = 0
    for seed in range(SETS):
        rng = np.random.default_rng(seed)
        n = int(rng.integers(8, 31))
        x = np.sort(rng.uniform(0, 10, n)).astype(np.float32)
        coeffs = rng.uniform(-2, 2, 3)
        y = (coeffs[0] + coeffs[1] * x + coeffs[2] * x * x
             + rng.normal(0, 1, n)).astype(np.float32)
        for terms in (2, 3):
            got, r = run_fit(inspect, x, y, terms)
            xd, yd = x.astype(np.float64), y.astype(np.float64)
            want = np.polyfit(xd, yd, terms - 1)[::-1]
            residual = yd - np.polyval(want[::-1], xd)
            r_want = np.sqrt(1 - np.sum(residual ** 2) / np.sum((yd - yd.mean()) ** 2))
            bad = [j for j in range(terms) if not close(got[j], want[j])]
            if bad or abs(r - r_want) > R_TOL:
                failures += 1
                print(f"seed {seed}, {terms} terms, {n} points: got {got} R {r}, "
                      f"numpy {list(want)} R {r_want}")
    if failures:
        raise SystemExit(f"{failures} fits differ from numpy")
    print(f"{SETS * 2} fits agree with numpy")


if __name__ == "__main__":
    main()
