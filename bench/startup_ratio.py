#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up of the program against a bare window with four controls.

Starts both alternately, each until its window has been shown and painted
and its event loop is idle (the program ends then when TAVELIN_QUIT_WHEN_IDLE
is set), and prints the median wall time and peak memory of each and their ratios.

    bench/startup_ratio.py build/app/Tavelin build/bench/bare_window [--runs 25]

PROGRAM may carry its arguments, quoted as one: the Win32 Entwurf window in
a design's state against a bare window with its controls, under wine (the
Qt one is measured in process by build/bench/entwurf_bench):

    tests/win32/on_x_desktop.sh bench/startup_ratio.py --launcher wine \
        "build/windows/app/Tavelin.exe --entwurf q=C&f=7,1M&L=10u&series=E12" \
        build/windows/bench/bare_entwurf_window.exe

The Win32 window under wine, against a bare Win32 window, on an X server:

    tests/win32/on_x_desktop.sh bench/startup_ratio.py --launcher wine \
        build/windows/app/Tavelin.exe build/windows/bench/bare_window.exe
"""
import argparse
import os
import shlex
import statistics
import subprocess
import sys
import time


def run_once(command, environment):
    started = time.perf_counter()
    process = subprocess.Popen(command, env=environment,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - started
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"{' '.join(command)} ended with {process.returncode}")
    return elapsed, usage.ru_utime + usage.ru_stime, usage.ru_maxrss  # seconds, seconds, KiB


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("bare")
    parser.add_argument("--runs", type=int, default=25)
    parser.add_argument("--launcher", help="a program that starts both, such as wine")
    arguments = parser.parse_args()
    launcher = [arguments.launcher] if arguments.launcher else []

    environment = dict(os.environ, TAVELIN_QUIT_WHEN_IDLE="1")
    environment.setdefault("QT_QPA_PLATFORM", "offscreen")
    results = {arguments.program: [], arguments.bare: []}
    for program in results:  # once each to warm the caches
        run_once(launcher + shlex.split(program), environment)
    for _ in range(arguments.runs):
        for program in results:
            results[program].append(run_once(launcher + shlex.split(program), environment))

    program_runs, bare_runs = results[arguments.program], results[arguments.bare]

    def median_of(runs, field):
        return statistics.median(run[field] for run in runs)

    def median_ratio(field):
        return statistics.median(mine[field] / bare[field] for mine, bare in zip(program_runs, bare_runs))

    where = arguments.launcher or f"platform {environment['QT_QPA_PLATFORM']}"
    print(f"runs: {arguments.runs} each, alternating, {where}")
    print("         wall time  processor time  peak memory")
    for name, runs in (("program", program_runs), ("bare", bare_runs)):
        print(f"{name:8} {median_of(runs, 0) * 1000:7.1f} ms  {median_of(runs, 1) * 1000:11.1f} ms"
              f"  {median_of(runs, 2) / 1024:7.1f} MiB")
    print(f"ratio    {median_ratio(0):7.2f}     {median_ratio(1):11.2f}     {median_ratio(2):7.2f}")

if __name__ == "__main__":
    main()
