#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Batch throughput of tavelin-calc against mawk on the same rows.

Six workloads, each a million rows through standard input into /dev/null:
  prefixed   `f -` on short prefixed values ("470u 33p")
  plain      `f -` on plain six-significant-digit numbers ("0.000919971 2.60234e-08")
  json       `--format=json f -` on the plain numbers (mawk as for plain)
  nagaoka    `--model=nagaoka coil -` (mawk: the long-coil formula)
  length     `--model=nagaoka l -` on those coils' D, N and L (against the
             nagaoka workload: the solver's cost beside one coil)
  failing    `f -` on rows that all fail (against tavelin-calc's plain run)
Runs alternate between the two programs; each ratio is taken within its
pair, and the median of the ratios is printed, in processor time (user +
system, from GNU time) and in wall time. Then the peak memory of
tavelin-calc for a tenth of the rows and for all of them, which must be
the same: the rows stream through.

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

RESONANCE = "{ print 1/(6.283185307179586*sqrt($1*$2)) }"
# The window's coil in henry from D and l in metres: 1e-9 * N^2 * (D/mm)^2 / (l/mm).
LONG_COIL = "{ d = $1 * 1000; l = $2 * 1000; print 1e-9 * $3 * $3 * d * d / l }"


def write_inputs(folder, rows):
    generator = random.Random(20261216)
    paths = {name: os.path.join(folder, name + ".txt")
             for name in ("prefixed", "prefixed_awk", "plain", "coil", "length", "failing")}
    files = {name: open(path, "w") for name, path in paths.items()}
    for _ in range(rows):
        inductance, capacitance = generator.randint(1, 999), generator.randint(1, 999)
        files["prefixed"].write(f"{inductance}u {capacitance}p\n")
        files["prefixed_awk"].write(f"{inductance}e-6 {capacitance}e-12\n")
        files["plain"].write(f"{generator.uniform(1e-4, 1e-3):.6g} "
                             f"{generator.uniform(1e-8, 1e-7):.6g}\n")
        diameter, length = generator.uniform(1e-3, 1e-1), generator.uniform(1e-3, 1e-1)
        turns = generator.randint(1, 100)
        files["coil"].write(f"{diameter:.6g} {length:.6g} {turns}\n")
        # Near Nagaoka's inductance of that coil, which is below the long coil's.
        inductance = 1e-6 * turns * turns * diameter * diameter / length / (1 + 0.45 * diameter / length)
        files["length"].write(f"{diameter:.6g} {turns} {inductance:.6g}\n")
        files["failing"].write(f"{inductance}x {capacitance}p\n")
    for handle in files.values():
        handle.close()
    return paths


def run_once(command, input_path):
    """Wall seconds, processor seconds and peak KiB of one run. GNU time
    measures, into a file of its own, as the program's messages go to
    /dev/null."""
    with tempfile.NamedTemporaryFile(mode="r") as measured, open(input_path) as rows, \
            open(os.devnull, "w") as nothing:
        started = time.perf_counter()
        process = subprocess.run(["/usr/bin/time", "-o", measured.name, "-f", "%U %S %M"] + command,
                                 stdin=rows, stdout=nothing, stderr=nothing)
        elapsed = time.perf_counter() - started
        user, system, memory = measured.read().split()[-3:]
    if process.returncode not in (0, 1):
        sys.exit(f"{' '.join(command)} failed with status {process.returncode}")
    return elapsed, float(user) + float(system), int(memory)


def compare(mine, theirs, runs):
    """Median paired ratios (processor, wall) of two (command, input) pairs."""
    run_once(*mine)
    run_once(*theirs)
    pairs = [(run_once(*mine), run_once(*theirs)) for _ in range(runs)]
    return (statistics.median(a[1] / b[1] for a, b in pairs),
            statistics.median(a[0] / b[0] for a, b in pairs),
            max(a[2] for a, _ in pairs))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--rows", type=int, default=1_000_000)
    parser.add_argument("--runs", type=int, default=7)
    arguments = parser.parse_args()
    calc = arguments.program

    with tempfile.TemporaryDirectory() as folder:
        paths = write_inputs(folder, arguments.rows)
        workloads = [
            ("prefixed", ([calc, "f", "-"], paths["prefixed"]),
             (["mawk", RESONANCE], paths["prefixed_awk"])),
            ("plain", ([calc, "f", "-"], paths["plain"]), (["mawk", RESONANCE], paths["plain"])),
            ("json", ([calc, "--format=json", "f", "-"], paths["plain"]),
             (["mawk", RESONANCE], paths["plain"])),
            ("nagaoka", ([calc, "--model=nagaoka", "coil", "-"], paths["coil"]),
             (["mawk", LONG_COIL], paths["coil"])),
            ("length", ([calc, "--model=nagaoka", "l", "-"], paths["length"]),
             ([calc, "--model=nagaoka", "coil", "-"], paths["coil"])),
            ("failing", ([calc, "f", "-"], paths["failing"]), ([calc, "f", "-"], paths["plain"])),
        ]
        print(f"rows: {arguments.rows}, runs: {arguments.runs} pairs each, alternating")
        print(f"{'workload':10} {'cpu ratio':>10} {'wall ratio':>11} {'peak MiB':>9}")
        for name, mine, theirs in workloads:
            cpu, wall, memory = compare(mine, theirs, arguments.runs)
            print(f"{name:10} {cpu:10.2f} {wall:11.2f} {memory / 1024:9.1f}")

        tenth = os.path.join(folder, "tenth.txt")
        with open(paths["plain"]) as rows, open(tenth, "w") as out:
            for index, row in enumerate(rows):
                if index % 10 == 0:
                    out.write(row)
        print(f"peak memory: {run_once([calc, 'f', '-'], tenth)[2] / 1024:.1f} MiB for "
              f"{arguments.rows // 10} rows, "
              f"{run_once([calc, 'f', '-'], paths['plain'])[2] / 1024:.1f} MiB for {arguments.rows}")


if __name__ == "__main__":
    main()
