#!/usr/bin/env python3
"""Times CIFTI row reading, ours against nibabel on the same files in one run:
every row of a dense series (plain and gzip) and random rows of a dense connectivity matrix.

usage: cifti_file_bench.py BUILD_DIR [--brainordinates N] [--timepoints T] [--conn N] [--random K] [--workdir DIR]
defaults: 91282 x 1200 series, 30000 x 30000 connectivity (3.6 GB), 1000 random rows
"""
import argparse
import gzip
import json
import os
import shutil
import subprocess
import tempfile
import time

import nibabel as nib
import numpy as np
from nibabel.cifti2 import cifti2_axes as axes

parser = argparse.ArgumentParser()
parser.add_argument("build", nargs="?", default="build")
parser.add_argument("--brainordinates", type=int, default=91282)
parser.add_argument("--timepoints", type=int, default=1200)
parser.add_argument("--conn", type=int, default=30000)
parser.add_argument("--random", type=int, default=1000)
parser.add_argument("--workdir", default=None)
args = parser.parse_args()
tool = os.path.join(args.build, "testbin", "cifti_file_tool")


def dense_axis(n):
    return axes.BrainModelAxis.from_surface(np.arange(n), n, name="CortexLeft")


def ours(*cmd):
    out = subprocess.run([tool, *map(str, cmd)], check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def random_rows(count, seed, num_rows):
    # The same generator as the driver's, so both read the same rows.
    rows = []
    mask = 2**64 - 1
    for _ in range(count):
        seed = (seed * 6364136223846793005 + 1442695040888963407) & mask
        rows.append((seed >> 33) % num_rows)
    return rows


def nibabel_rows(path, rows=None):
    start = time.perf_counter()
    if path.endswith(".gz"):
        img = nib.Nifti2Image.from_filename(path, keep_file_open=True)
        proxy = img.dataobj
        num_rows = img.shape[5]

        def row(r):
            return proxy[0, 0, 0, 0, :, r]
    else:
        img = nib.load(path, keep_file_open=True)
        proxy = img.dataobj
        num_rows = img.shape[1]

        def row(r):
            return proxy[:, r]
    total = 0.0
    for r in (range(num_rows) if rows is None else rows):
        total += float(np.asarray(row(r))[0])
    return time.perf_counter() - start, total


def report(label, our_seconds, their_seconds):
    print(f"{label:<42} ours {our_seconds:8.2f} s   nibabel {their_seconds:8.2f} s   ratio {our_seconds / their_seconds:6.2f}")


with tempfile.TemporaryDirectory(dir=args.workdir) as tmp:
    n, t = args.brainordinates, args.timepoints
    series = axes.SeriesAxis(start=0.0, step=0.72, size=t, unit="second")
    data = np.random.default_rng(1).normal(size=(t, n)).astype(np.float32)
    plain = os.path.join(tmp, "series.dtseries.nii")
    packed = os.path.join(tmp, "series.dtseries.nii.gz")
    img = nib.Cifti2Image(data, header=(series, dense_axis(n)))
    img.to_filename(plain)
    del img, data
    # nibabel writes and reads no compressed CIFTI; it reads the same bytes as compressed NIfTI-2.
    with open(plain, "rb") as src, gzip.open(packed, "wb", compresslevel=6) as dst:
        shutil.copyfileobj(src, dst, 2**24)
    print(f"dense series {n} x {t}: {os.path.getsize(plain) / 2**20:.0f} MiB plain, "
          f"{os.path.getsize(packed) / 2**20:.0f} MiB gzip")
    for label, path in (("every row, plain", plain), ("every row, gzip", packed)):
        mine = ours("bench-rows", path)
        their_seconds, their_sum = nibabel_rows(path)
        assert abs(mine["checksum"] - their_sum) <= 1e-3 * max(1.0, abs(their_sum)), (mine, their_sum)
        report(label, mine["seconds"], their_seconds)
    os.remove(plain)
    os.remove(packed)

    m = args.conn
    conn = os.path.join(tmp, "conn.dconn.nii")
    # Written in slabs so the matrix never has to fit in memory twice.
    bm = dense_axis(m)
    values = np.memmap(os.path.join(tmp, "values.raw"), dtype=np.float32, mode="w+", shape=(m, m), order="F")
    rng = np.random.default_rng(2)
    slab = max(1, 2**26 // m)
    for c in range(0, m, slab):
        values[:, c:c + slab] = rng.random((m, min(slab, m - c)), dtype=np.float32)
    values.flush()
    nib.Cifti2Image(values, header=(bm, bm)).to_filename(conn)
    del values
    os.remove(os.path.join(tmp, "values.raw"))
    print(f"dense connectivity {m} x {m}: {os.path.getsize(conn) / 2**30:.2f} GiB")
    seed = 12345
    rows = random_rows(args.random, seed, m)
    mine = ours("bench-random", conn, args.random, seed)
    their_seconds, their_sum = nibabel_rows(conn, rows)
    assert abs(mine["checksum"] - their_sum) <= 1e-3 * max(1.0, abs(their_sum)), (mine, their_sum)
    report(f"{args.random} random rows", mine["seconds"], their_seconds)
