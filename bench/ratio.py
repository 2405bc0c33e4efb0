#!/usr/bin/env python3
"""Ratios from benchmarks run with repetitions, as min, median and max.

Reads Google Benchmark JSON (--benchmark_format=json with
--benchmark_repetitions=N). Given one benchmark, takes the counter `ratio`
that each repetition reports; given two, pairs the Nth repetition of the
first with the Nth of the second and divides their real times.

    bench/ratio.py runs.json HallOfFame/SideBySide
    bench/ratio.py runs.json HallOfFame/LongNames HallOfFame/DefaultTable
"""
import json
import statistics
import sys


def repetitions(runs, name, field):
    return [r[field] for r in runs
            if r.get("run_name") == name and r.get("run_type") == "iteration"]


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    with open(sys.argv[1]) as f:
        runs = json.load(f)["benchmarks"]
    names = sys.argv[2:]
    if len(names) == 1:
        ratios = repetitions(runs, names[0], "ratio")
        label = f"{names[0]} ratio"
    else:
        a = repetitions(runs, names[0], "real_time")
        b = repetitions(runs, names[1], "real_time")
        if len(a) != len(b):
            sys.exit(f"need as many repetitions of {names[0]} as of {names[1]}")
        ratios = [x / y for x, y in zip(a, b)]
        label = f"{names[0]} / {names[1]}"
    if not ratios:
        sys.exit("no repetitions found")
    ratios.sort()
    print(f"{label} over {len(ratios)} runs: "
          f"min {ratios[0]:.2f}  median {statistics.median(ratios):.2f}  max {ratios[-1]:.2f}")


if __name__ == "__main__":
    main()
