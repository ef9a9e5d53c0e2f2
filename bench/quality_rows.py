#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Q rows of wound coils through tavelin-calc's standard input.

Realistic coils (D 5 to 50 mm, l/D 0.2 to 8, wire filling 20 to 90 % of the
pitch, 100 kHz to 10 MHz), a tenth of the rows and all of them into
/dev/null: the processor time per row, and the peak memory of each run,
which must be the same, as the rows stream through.

    bench/quality_rows.py build/app/tavelin-calc [--rows 100000]
"""
import argparse
import os
import random
import subprocess
import tempfile


def write_rows(path, rows):
    generator = random.Random(20261217)
    with open(path, "w") as out:
        for _ in range(rows):
            diameter = generator.uniform(5e-3, 50e-3)
            length = diameter * generator.uniform(0.2, 8)
            turns = generator.randint(3, 60)
            wire = length / turns * generator.uniform(0.2, 0.9)
            frequency = generator.uniform(1e5, 1e7)
            out.write(f"{diameter:.6g} {length:.6g} {turns} {wire:.6g} {frequency:.6g}\n")


def measure(calc, path):
    """Processor seconds and peak KiB of one run, from GNU time."""
    with tempfile.NamedTemporaryFile(mode="r") as measured, open(path) as rows, \
            open(os.devnull, "w") as nothing:
        subprocess.run(["/usr/bin/time", "-o", measured.name, "-f", "%U %S %M",
                        calc, "Q", "-"], stdin=rows, stdout=nothing, stderr=nothing)
        user, system, memory = measured.read().split()[-3:]
    return float(user) + float(system), int(memory)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--rows", type=int, default=100_000)
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        tenth, whole = os.path.join(folder, "tenth.txt"), os.path.join(folder, "whole.txt")
        write_rows(tenth, arguments.rows // 10)
        write_rows(whole, arguments.rows)
        for name, path, rows in (("tenth", tenth, arguments.rows // 10),
                                 ("all", whole, arguments.rows)):
            seconds, memory = measure(arguments.program, path)
            print(f"{rows:8} rows: {seconds / rows * 1e6:6.2f} us per row, "
                  f"peak {memory / 1024:.1f} MiB")


if __name__ == "__main__":
    main()
