"""The same positions and interpolated colours in numpy float32, for timing beside palette_mapping_bench."""
import time

import numpy as np

N = 10_000_000
SCALE = np.float32(0.99999)
OFF = np.float32(0.00001)


def positions(v, ps, pe, ns, ne):
    pscale = np.float32(pe - ps) / SCALE
    nscale = np.float32(ne - ns) / -SCALE
    pos = np.clip((v - ps) / pscale + OFF, OFF, np.float32(1))
    neg = np.clip((v - ns) / nscale - OFF, np.float32(-1), -OFF)
    return np.where(v > 0, pos, np.where(v < 0, neg, np.float32(0)))


def main():
    v = np.random.default_rng(7).normal(0, 50, N).astype(np.float32)
    fin = v[np.isfinite(v)]
    a = np.abs(fin[fin != 0])
    p, n = fin[fin > 0], fin[fin < 0]
    modes = {
        "auto": (0, fin.max(), 0, fin.min()),
        "abs_pct": (np.percentile(a, 2), np.percentile(a, 98), -np.percentile(a, 2), -np.percentile(a, 98)),
        "pct": (np.percentile(p, 2), np.percentile(p, 98), np.percentile(n, 98), np.percentile(n, 2)),
        "user": (0, 100, 0, -100),
    }
    scal = np.array([1 - i / 6 for i in range(13)], dtype=np.float32)[::-1]
    colors = np.stack([np.arange(13) / 12, 1 - np.arange(13) / 12, np.full(13, 0.5)], 1).astype(np.float32)[::-1]
    # ROY-BIG-BL, the default built-in palette, from its lowest point up.
    roy = [(1, (255, 255, 0)), (0.875, (255, 200, 0)), (0.75, (255, 120, 0)), (0.625, (255, 0, 0)),
           (0.5, (200, 0, 0)), (0.375, (150, 0, 0)), (0.25, (100, 0, 0)), (0.125, (60, 0, 0)), (0, (0, 0, 0)),
           (-0.125, (0, 0, 80)), (-0.25, (0, 0, 170)), (-0.375, (75, 0, 125)), (-0.5, (125, 0, 160)),
           (-0.625, (75, 125, 0)), (-0.75, (0, 200, 0)), (-0.875, (0, 255, 0)), (-0.99, (0, 255, 255)),
           (-1, (0, 255, 255))][::-1]
    roy_scal = np.array([s for s, _ in roy], dtype=np.float32)
    roy_colors = np.array([c for _, c in roy], dtype=np.float32) / np.float32(255)
    for name, b in modes.items():
        b = [np.float32(x) for x in b]
        t0 = time.perf_counter()
        pos = positions(v, *b)
        t1 = time.perf_counter()
        rgb = np.stack([np.interp(pos, scal, colors[:, k]) for k in range(3)], 1)
        t2 = time.perf_counter()
        t3 = time.perf_counter()
        pos = positions(v, *b)
        rgb_roy = np.stack([np.interp(pos, roy_scal, roy_colors[:, k]) for k in range(3)], 1)
        t4 = time.perf_counter()
        print(f"{name:8s} map {1000 * (t1 - t0):8.1f} ms   map+colour {1000 * (t2 - t0):8.1f} ms"
              f"   map+ROY-BIG-BL {1000 * (t4 - t3):8.1f} ms  ({rgb.shape[0]}, {rgb_roy.shape[0]})")


if __name__ == "__main__":
    main()
