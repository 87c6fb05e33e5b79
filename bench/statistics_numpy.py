#!/usr/bin/env python3
"""numpy side of the statistics benchmark: the same results as the fast statistics (counts by
kind, extremes, mean and deviations in float64, histograms of the positive, negative and absolute
values) and as the whole-range histogram of 10000 buckets, over the same float32 values.

Usage: statistics_numpy.py [DATA.f32 [--json]]; without DATA a map of 10^7 values is made.
"""
import json
import sys
import time

import numpy as np


def make_map(n=10_000_000):
    rng = np.random.default_rng(42)
    values = rng.normal(0.5, 3.0, n).astype(np.float32)
    values[::7] = 0.0
    return values


def fast_statistics(v):
    finite_mask = np.isfinite(v)
    nan = np.count_nonzero(np.isnan(v))
    pos_inf = np.count_nonzero(v == np.inf)
    neg_inf = np.count_nonzero(v == -np.inf)
    finite = v[finite_mask]
    positives = finite[finite > 0]
    negatives = finite[finite < 0]
    magnitudes = np.abs(finite[finite != 0])
    buckets = min(v.size, 10000)
    result = {
        "counts": (positives.size, finite.size - positives.size - negatives.size, negatives.size,
                   pos_inf, neg_inf, nan),
        "min": finite.min(), "max": finite.max(),
        "mean": finite.mean(dtype=np.float64),
        "std": finite.std(dtype=np.float64), "sample_std": finite.std(dtype=np.float64, ddof=1),
        "positive": (positives.min(), positives.max(), np.histogram(positives, buckets)[0]),
        "negative": (negatives.min(), negatives.max(), np.histogram(negatives, buckets)[0]),
        "absolute": (magnitudes.min(), magnitudes.max(), np.histogram(magnitudes, buckets)[0]),
    }
    return result


def whole_range_histogram(v, buckets=10000):
    finite = v[np.isfinite(v)]
    counts = (np.count_nonzero(finite > 0), np.count_nonzero(finite == 0), np.count_nonzero(finite < 0),
              np.count_nonzero(np.isnan(v)))
    return counts, np.histogram(finite, buckets)[0]


CASES = [("FastStatistics", fast_statistics), ("Histogram", whole_range_histogram)]


def time_cases(values, repeats=3):
    results = {}
    for label, fn in CASES:
        best = float("inf")
        for _ in range(repeats):
            start = time.perf_counter()
            fn(values)
            best = min(best, time.perf_counter() - start)
        results[label] = best
    return results


def main():
    args = [a for a in sys.argv[1:] if a != "--json"]
    values = np.fromfile(args[0], dtype="<f4") if args else make_map()
    results = time_cases(values)
    if "--json" in sys.argv:
        print(json.dumps(results))
        return
    for label, best in results.items():
        print(f"{label:20s} {best * 1e3:8.1f} ms")


if __name__ == "__main__":
    main()
