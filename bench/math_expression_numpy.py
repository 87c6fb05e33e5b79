#!/usr/bin/env python3
"""numpy side of the expression benchmark: the same expressions over float32 columns,
computed in float64 and stored as float32, as the math commands do.

Usage: math_expression_numpy.py [DATA.f32 [--json]]
DATA holds three float32 columns one after the other; without it 10^7 normal values are made.
"""
import json
import sys
import time

import numpy as np


def rnd(a):
    return np.trunc(a + np.copysign(0.5, a))


# Expression, number of variables it reads, numpy form over float64 arrays.
CASES = [
    ("x * (mask > 0)", 2, lambda a, b: a * (b > 0)),
    ("exp(-x + 3) * scale", 2, lambda a, b: np.exp(-a + 3) * b),
    ("sin(x)^2 + cos(y)^2 - sqrt(abs(x * y))", 2,
     lambda a, b: np.sin(a) ** 2 + np.cos(b) ** 2 - np.sqrt(np.abs(a * b))),
    ("clamp(round(x * 10) / 10, -1, 1) + mod(y, 0.5)", 2,
     lambda a, b: np.clip(rnd(a * 10) / 10, -1, 1) + np.mod(b, 0.5)),
]


def load(path):
    if path is None:
        n = 10_000_000
        rng = np.random.default_rng(42)
        return [rng.normal(0, 2, n).astype(np.float32) for _ in range(3)]
    data = np.fromfile(path, dtype="<f4")
    n = data.size // 3
    return [data[i * n:(i + 1) * n] for i in range(3)]


def time_cases(columns, repeats=3):
    results = {}
    for label, num_vars, fn in CASES:
        best = float("inf")
        for _ in range(repeats):
            start = time.perf_counter()
            args = [c.astype(np.float64) for c in columns[:num_vars]]
            out = fn(*args).astype(np.float32)
            best = min(best, time.perf_counter() - start)
        del out
        results[label] = best
    return results


def main():
    args = [a for a in sys.argv[1:] if a != "--json"]
    columns = load(args[0] if args else None)
    results = time_cases(columns)
    if "--json" in sys.argv:
        print(json.dumps(results))
        return
    n = columns[0].size
    for label, best in results.items():
        print(f"{label:50s} {best * 1e3:8.1f} ms  {best / n * 1e9:6.2f} ns/element")


if __name__ == "__main__":
    main()
