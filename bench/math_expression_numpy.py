#!/usr/bin/env python3
"""numpy side of the expression benchmark: the same expressions over 10^7 float32 values,
computed in float64 and stored as float32, as the math commands do."""
import time

import numpy as np

N = 10_000_000
rng = np.random.default_rng(42)
x, y, z = (rng.normal(0, 2, N).astype(np.float32) for _ in range(3))


def rnd(a):
    return np.trunc(a + np.copysign(0.5, a))


CASES = [
    ("x * (mask > 0)", lambda a, b, c: a * (b > 0)),
    ("exp(-x + 3) * scale", lambda a, b, c: np.exp(-a + 3) * b),
    ("sin(x)^2 + cos(y)^2 - sqrt(abs(x * y))",
     lambda a, b, c: np.sin(a) ** 2 + np.cos(b) ** 2 - np.sqrt(np.abs(a * b))),
    ("clamp(round(x * 10) / 10, -1, 1) + mod(y, 0.5)",
     lambda a, b, c: np.clip(rnd(a * 10) / 10, -1, 1) + np.mod(b, 0.5)),
]

for label, fn in CASES:
    best = float("inf")
    for _ in range(3):
        start = time.perf_counter()
        a, b, c = x.astype(np.float64), y.astype(np.float64), z.astype(np.float64)
        out = fn(a, b, c).astype(np.float32)
        best = min(best, time.perf_counter() - start)
    print(f"{label:50s} {best * 1e3:8.1f} ms  {best / N * 1e9:6.2f} ns/element")
