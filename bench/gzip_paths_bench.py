#!/usr/bin/env python3
"""Times our gzip paths against their peers on the same bytes, as real processes, in one run.

(a) writing a ~430 MB float32 .nii.gz: ours (binary_file_copy, PelioBinaryFile's writer) vs
    `pigz -6 -p 8` (row skipped when pigz is missing) vs nibabel saving the same image;
(b) 1,000 random rows of a 91,282 x 1,200 .dtseries.nii.gz: ours (cifti_file_tool bench-random)
    vs inflating the whole file once (`gzip -dc > /dev/null`, and our whole read of every row)
    vs nibabel reading the same rows (as compressed NIfTI-2; nibabel re-inflates from the start
    on every backward seek, so it reads the first --nibabel-rows rows and is scaled up).

usage: gzip_paths_bench.py BUILD_DIR [--brainordinates N] [--timepoints T] [--random K]
                           [--nibabel-rows K] [--workdir DIR]
"""
import argparse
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
parser.add_argument("--random", type=int, default=1000)
parser.add_argument("--nibabel-rows", type=int, default=20)
parser.add_argument("--workdir", default=None)
args = parser.parse_args()
testbin = os.path.join(args.build, "testbin")
copy_tool = os.path.join(testbin, "binary_file_copy")
cifti_tool = os.path.join(testbin, "cifti_file_tool")


def timed(cmd, shell=False):
    start = time.perf_counter()
    result = subprocess.run(cmd, shell=shell, check=True, capture_output=True, text=True)
    return time.perf_counter() - start, result.stdout


def line(label, seconds):
    print(f"  {label:<44} {seconds:8.2f} s")


def random_rows(count, seed, num_rows):
    # the same generator as cifti_file_tool's, so both read the same rows
    rows = []
    mask = 2**64 - 1
    for _ in range(count):
        seed = (seed * 6364136223846793005 + 1442695040888963407) & mask
        rows.append((seed >> 33) % num_rows)
    return rows


print(f"threads: OMP_NUM_THREADS={os.environ.get('OMP_NUM_THREADS', 'unset')}, {os.cpu_count()} cores "
      f"(the machine may be shared: compare ratios, not seconds)")
with tempfile.TemporaryDirectory(dir=args.workdir) as tmp:
    # (a) writing
    rng = np.random.default_rng(1)
    shape = (91, 109, 91, 120)
    zz, yy, xx = np.meshgrid(*(np.linspace(-1, 1, n) for n in shape[2::-1]), indexing="ij")
    base = (800 * np.exp(-(xx**2 + yy**2 + zz**2) * 2)).transpose(2, 1, 0).astype(np.float32)
    volume = np.empty(shape, dtype=np.float32)
    for t in range(shape[3]):
        volume[..., t] = np.round(base + rng.normal(0, 15, size=shape[:3]))
    image = nib.Nifti1Image(volume, np.eye(4))
    plain = os.path.join(tmp, "vol.nii")
    nib.save(image, plain)
    print(f"(a) writing a {os.path.getsize(plain) / 1e6:.0f} MB float32 .nii.gz {shape}")
    ours_path = os.path.join(tmp, "ours.nii.gz")
    ours, _ = timed([copy_tool, plain, ours_path])
    assert nib.load(ours_path).shape == shape
    line("ours (PelioBinaryFile)", ours)
    if shutil.which("pigz"):
        pigz, _ = timed(f"pigz -6 -p 8 -c '{plain}' > '{tmp}/pigz.nii.gz'", shell=True)
        line("pigz -6 -p 8", pigz)
        print(f"  ratio ours / pigz -6 -p 8: {ours / pigz:.2f}   "
              f"(sizes {os.path.getsize(ours_path) / 1e6:.0f} MB vs {os.path.getsize(tmp + '/pigz.nii.gz') / 1e6:.0f} MB)")
    else:
        print("  pigz -6 -p 8: skipped, pigz is not installed")
    start = time.perf_counter()
    nib.save(image, os.path.join(tmp, "nibabel.nii.gz"))
    nibabel_write = time.perf_counter() - start
    line("nibabel save", nibabel_write)
    print(f"  ratio ours / nibabel: {ours / nibabel_write:.2f}")
    del image, volume
    for name in ("ours.nii.gz", "pigz.nii.gz", "nibabel.nii.gz", "vol.nii"):
        if os.path.exists(os.path.join(tmp, name)):
            os.remove(os.path.join(tmp, name))

    # (b) random rows of a compressed dense series
    n, t = args.brainordinates, args.timepoints
    series = axes.SeriesAxis(start=0.0, step=0.72, size=t, unit="second")
    bm = axes.BrainModelAxis.from_surface(np.arange(n), n, name="CortexLeft")
    data = np.random.default_rng(2).normal(size=(t, n)).astype(np.float32)
    plain = os.path.join(tmp, "series.dtseries.nii")
    nib.Cifti2Image(data, header=(series, bm)).to_filename(plain)
    del data
    packed = os.path.join(tmp, "series.dtseries.nii.gz")
    subprocess.run([copy_tool, plain, packed], check=True)
    os.remove(plain)
    print(f"(b) {args.random} random rows of a {n} x {t} .dtseries.nii.gz "
          f"({os.path.getsize(packed) / 1e6:.0f} MB compressed)")
    whole_gzip, _ = timed(f"gzip -dc '{packed}' > /dev/null", shell=True)
    whole_ours, out = timed([cifti_tool, "bench-rows", packed])
    seed = 12345
    rand_ours, out = timed([cifti_tool, "bench-random", packed, str(args.random), str(seed)])
    our_sum = json.loads(out)["checksum"]
    line("gzip -dc > /dev/null (whole file once)", whole_gzip)
    line("ours, every row in order (whole read)", whole_ours)
    line(f"ours, {args.random} random rows", rand_ours)
    print(f"  ratio random rows / gzip -dc: {rand_ours / whole_gzip:.2f}   "
          f"random rows / our whole read: {rand_ours / whole_ours:.2f}")

    rows = random_rows(args.random, seed, t)
    k = min(args.nibabel_rows, len(rows))
    start = time.perf_counter()
    img = nib.Nifti2Image.from_filename(packed, keep_file_open=True)
    proxy = img.dataobj
    their_sum = 0.0
    for r in rows[:k]:
        their_sum += float(np.asarray(proxy[0, 0, 0, 0, :, r])[0])
    nibabel_seconds = (time.perf_counter() - start) * len(rows) / k
    line(f"nibabel, first {k} of the rows, scaled to {len(rows)}", nibabel_seconds)
    print(f"  ratio ours / nibabel: {rand_ours / nibabel_seconds:.3f}")
    if k == len(rows):
        assert abs(our_sum - their_sum) <= 1e-3 * max(1.0, abs(their_sum)), (our_sum, their_sum)
