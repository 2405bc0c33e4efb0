#!/usr/bin/env python3
"""Ratio of two benchmarks run side by side with repetitions.

Reads Google Benchmark JSON (--benchmark_format=json, with
--benchmark_repetitions=N) and pairs the Nth repetition of the measured
benchmark with the Nth of the reference; prints min, median and max of
measured / reference real time.

    bench/ratio.py runs.json HallOfFame/LongNames HallOfFame/DefaultTable
"""
import json
import statistics
import sys


def repetitions(runs, name):
    return [r["real_time"] for r in runs
            if r.get("run_name") == name and r.get("run_type") == "iteration"]


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    path, measured, reference = sys.argv[1:]
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    a, b = repetitions(runs, measured), repetitions(runs, reference)
    if not a or len(a) != len(b):
        sys.exit(f"need as many repetitions of {measured} as of {reference}")
    ratios = sorted(x / y for x, y in zip(a, b))
    print(f"{measured} / {reference} over {len(ratios)} runs: "
          f"min {ratios[0]:.2f}  median {statistics.median(ratios):.2f}  max {ratios[-1]:.2f}")


if __name__ == "__main__":
    main()
