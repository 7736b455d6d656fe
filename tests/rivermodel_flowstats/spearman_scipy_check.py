#!/usr/bin/env python3
"""Ranks and Spearman's coefficient of tidemark-inspect against scipy.

Twenty seeded random sets of sites. Where all values lie more than 0.01
apart, the coefficient must match scipy.stats.spearmanr and the ranks must be
n + 1 - rankdata (rank 1 is the largest value). Where sets hold exact
duplicates, the ranks must still match rankdata's average ranks; the
coefficients are not compared, because the programs apply the rank-difference
formula to tied ranks too.
"""
import random
import subprocess
import sys
import tempfile

from scipy.stats import rankdata, spearmanr


def well_apart(values):
    ordered = sorted(values)
    return all(b - a > 0.01 for a, b in zip(ordered, ordered[1:]))


def random_set(rng, n, duplicates):
    while True:
        # Values on a 1/64 grid are exact in single precision, so the tool
        # reads back exactly the numbers scipy ranks.
        xs = [rng.randint(0, 64 * 50) / 64 for _ in range(n)]
        ys = [rng.randint(0, 64 * 50) / 64 for _ in range(n)]
        if duplicates:
            for _ in range(max(1, n // 4)):
                xs[rng.randrange(n)] = xs[rng.randrange(n)]
                ys[rng.randrange(n)] = ys[rng.randrange(n)]
            return xs, ys
        if well_apart(xs) and well_apart(ys):
            return xs, ys


def run_inspect(tool, xs, ys):
    with tempfile.NamedTemporaryFile("w", suffix=".tsv") as f:
        for x, y in zip(xs, ys):
            f.write(f"{x!r}\t{y!r}\n")
        f.flush()
        out = subprocess.run([tool, "spearman", f.name], check=True, capture_output=True, text=True).stdout
    lines = out.strip().split("\n")
    assert lines[0] == "site\tx\ty\trank_x\trank_y", lines[0]
    rows = [line.split("\t") for line in lines[1:-1]]
    last = lines[-1].split("\t")
    assert last[0] == "rho", last
    return [float(r[3]) for r in rows], [float(r[4]) for r in rows], float(last[1])


def main():
    tool = sys.argv[1]
    failures = 0
    for seed in range(20):
        rng = random.Random(seed)
        duplicates = seed % 2 == 1
        n = rng.randint(3, 40)
        xs, ys = random_set(rng, n, duplicates)
        rank_x, rank_y, rho = run_inspect(tool, xs, ys)
        want_x = [n + 1 - r for r in rankdata(xs, method="average")]
        want_y = [n + 1 - r for r in rankdata(ys, method="average")]
        if rank_x != want_x or rank_y != want_y:
            print(f"seed {seed}: ranks differ\n  got  {rank_x} {rank_y}\n  want {want_x} {want_y}")
            failures += 1
        if not duplicates:
            want_rho = spearmanr(xs, ys).correlation
            if abs(rho - want_rho) > 1e-6:
                print(f"seed {seed}: rho {rho} against scipy {want_rho}")
                failures += 1
    print(f"{20 - failures} of 20 sets agree" if failures == 0 else f"{failures} disagreements")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
