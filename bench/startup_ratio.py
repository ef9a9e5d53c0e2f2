#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up of the program against a bare Qt window with four controls.

Starts both alternately, each until its window has been shown and painted
and its event loop is idle (the program ends then when TAVELIN_QUIT_WHEN_IDLE
is set), and prints the median wall time and peak memory of each and their ratios.

    bench/startup_ratio.py build/app/Tavelin build/bench/bare_window [--runs 25]
"""
import argparse
import os
import statistics
import subprocess
import sys
import time


def run_once(program, environment):
    started = time.perf_counter()
    process = subprocess.Popen([program], env=environment,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - started
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"{program} ended with {process.returncode}")
    return elapsed, usage.ru_maxrss  # seconds, KiB


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("bare")
    parser.add_argument("--runs", type=int, default=25)
    arguments = parser.parse_args()

    environment = dict(os.environ, TAVELIN_QUIT_WHEN_IDLE="1")
    environment.setdefault("QT_QPA_PLATFORM", "offscreen")
    results = {arguments.program: [], arguments.bare: []}
    for program in results:  # once each to warm the caches
        run_once(program, environment)
    for _ in range(arguments.runs):
        for program in results:
            results[program].append(run_once(program, environment))

    def medians(program):
        times, memories = zip(*results[program])
        return statistics.median(times), statistics.median(memories)

    program_time, program_memory = medians(arguments.program)
    bare_time, bare_memory = medians(arguments.bare)
    print(f"runs: {arguments.runs} each, alternating, platform {environment['QT_QPA_PLATFORM']}")
    print(f"program: {program_time * 1000:7.1f} ms  {program_memory / 1024:6.1f} MiB")
    print(f"bare:    {bare_time * 1000:7.1f} ms  {bare_memory / 1024:6.1f} MiB")
    print(f"ratio:   {program_time / bare_time:7.2f} time  {program_memory / bare_memory:6.2f} memory")


if __name__ == "__main__":
    main()
