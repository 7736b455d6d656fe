#!/usr/bin/env python3
"""`tidemark-inspect spearman` on sites whose values are not finite numbers.

A site whose x or y is NaN or infinite takes no rank (both rank fields empty);
the other sites are ranked among themselves and give the coefficient; when
fewer than two are left, the `rho` row has an empty value.

Usage: spearman_nonfinite_check.py TIDEMARK_INSPECT
"""
import subprocess
import sys
import tempfile

CASES = [
    ("all NaN", ["nan\tnan", "nan\tnan", "nan\tnan"], ["\t", "\t", "\t"], ""),
    ("one column NaN", ["1\tnan", "2\tnan", "3\tnan"], ["\t", "\t", "\t"], ""),
    # The other four ranked among themselves: d = (1, -1, 1, -1), rho = 1 - 24/60.
    ("one site NaN among five", ["1\t2", "2\t1", "nan\t3", "4\t5", "5\t4"],
     ["4\t3", "3\t4", "\t", "2\t1", "1\t2"], "0.600000024"),
    ("infinities", ["inf\t1", "2\t-inf", "3\t5", "1\t4"], ["\t", "\t", "1\t1", "2\t2"], "1"),
    ("one site left", ["-inf\t1", "2\t3"], ["\t", "1\t1"], ""),
]


def run(tool, lines):
    with tempfile.NamedTemporaryFile("w", suffix=".tsv") as f:
        f.write("\n".join(lines) + "\n")
        f.flush()
        return subprocess.run([tool, "spearman", f.name], check=True, capture_output=True,
                              text=True).stdout.split("\n")


def main():
    tool = sys.argv[1]
    failures = 0
    for name, lines, ranks, rho in CASES:
        out = run(tool, lines)
        got_ranks = ["\t".join(row.split("\t")[3:]) for row in out[1:-2]]
        if out[0] != "site\tx\ty\trank_x\trank_y" or got_ranks != ranks or out[-2] != "rho\t" + rho:
            print(f"{name}: got {out!r}")
            failures += 1
    print("all cases agree" if failures == 0 else f"{failures} cases differ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
