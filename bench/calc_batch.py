#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Batch throughput of tavelin-calc against awk on the same rows.

Writes a million rows of L and C (random values from 1 to 999 with the
prefix letters u and p), lets `tavelin-calc f -` compute them from standard
input, and `awk '{ print 1/(6.283185307179586*sqrt($1*$2)) }'` the same
values written as plain numbers (4.7e-6 for 4,7u), both into /dev/null,
alternately. Prints the median wall time of each, their ratio, and the
peak memory of tavelin-calc (measured by GNU time, Debian's package time)
for a tenth of the rows and for all of them, which must be the same: the
rows stream through.

    bench/calc_batch.py build/app/tavelin-calc [--rows 1000000] [--runs 7]
"""
import argparse
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

AWK_PROGRAM = "{ print 1/(6.283185307179586*sqrt($1*$2)) }"


def write_rows(folder, rows):
    prefixed, plain = os.path.join(folder, "rows.txt"), os.path.join(folder, "plain.txt")
    generator = random.Random(20261216)
    with open(prefixed, "w") as calc_rows, open(plain, "w") as awk_rows:
        for _ in range(rows):
            inductance, capacitance = generator.randint(1, 999), generator.randint(1, 999)
            calc_rows.write(f"{inductance}u {capacitance}p\n")
            awk_rows.write(f"{inductance}e-6 {capacitance}e-12\n")
    return prefixed, plain


def run_once(command, input_path):
    # GNU time measures the peak memory: a child of this script would count
    # the script's own pages from before it started the program.
    with open(input_path) as rows, open(os.devnull, "w") as nothing:
        started = time.perf_counter()
        process = subprocess.run(["/usr/bin/time", "-f", "%M"] + command, stdin=rows,
                                 stdout=nothing, stderr=subprocess.PIPE, text=True)
        elapsed = time.perf_counter() - started
    if process.returncode != 0:
        sys.exit(f"{' '.join(command)} failed: {process.stderr}")
    return elapsed, int(process.stderr.split()[-1])  # seconds, KiB


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--rows", type=int, default=1_000_000)
    parser.add_argument("--runs", type=int, default=7)
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        prefixed, plain = write_rows(folder, arguments.rows)
        with open(prefixed) as rows, open(os.path.join(folder, "tenth.txt"), "w") as tenth:
            for index, row in enumerate(rows):
                if index % 10 == 0:
                    tenth.write(row)
        calc = [arguments.program, "f", "-"]
        awk = ["awk", AWK_PROGRAM]
        run_once(calc, prefixed)  # once each to warm the caches
        run_once(awk + [plain], "/dev/null")
        calc_runs, awk_runs = [], []
        for _ in range(arguments.runs):
            calc_runs.append(run_once(calc, prefixed))
            awk_runs.append(run_once(awk + [plain], "/dev/null"))
        _, tenth_memory = run_once(calc, os.path.join(folder, "tenth.txt"))

    calc_time = statistics.median(run[0] for run in calc_runs)
    awk_time = statistics.median(run[0] for run in awk_runs)
    ratio = statistics.median(mine[0] / theirs[0] for mine, theirs in zip(calc_runs, awk_runs))
    memory = max(run[1] for run in calc_runs)
    print(f"rows: {arguments.rows}, runs: {arguments.runs} each, alternating")
    print(f"tavelin-calc f -  {calc_time * 1000:8.1f} ms")
    print(f"awk               {awk_time * 1000:8.1f} ms")
    print(f"ratio             {ratio:8.2f}")
    print(f"peak memory       {tenth_memory / 1024:6.1f} MiB for {arguments.rows // 10} rows, "
          f"{memory / 1024:.1f} MiB for {arguments.rows}")


if __name__ == "__main__":
    main()
