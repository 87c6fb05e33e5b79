#!/usr/bin/env python3
"""Times reading and writing one float32 series as .nii and .nii.gz, ours against nibabel, in one run.

usage: nifti_io_bench.py BUILD_DIR [X Y Z T]   (default 128 128 64 128: 512 MiB of voxels)
"""
import os
import subprocess
import sys
import tempfile
import time

import nibabel as nib
import numpy as np

build = sys.argv[1] if len(sys.argv) > 1 else "build"
dims = [int(v) for v in sys.argv[2:6]] if len(sys.argv) >= 6 else [128, 128, 64, 128]
tool = os.path.join(build, "testbin", "nifti_tool")
size_mib = np.prod(dims) * 4 / 2**20
print(f"float32 series {dims}, {size_mib:.0f} MiB of voxel data")

with tempfile.TemporaryDirectory() as tmp:
    data = (np.sin(np.arange(np.prod(dims), dtype=np.float64) * 0.001) * 1000.0).astype(np.float32)
    data = data.reshape(dims, order="F")
    for suffix in (".nii", ".nii.gz"):
        ours = os.path.join(tmp, "ours" + suffix)
        theirs = os.path.join(tmp, "theirs" + suffix)
        our_write = float(subprocess.run([tool, "bench-write", ours, *map(str, dims)], check=True,
                                         capture_output=True, text=True).stdout.split()[0])
        start = time.perf_counter()
        nib.save(nib.Nifti1Image(data, np.eye(4)), theirs)
        nib_write = time.perf_counter() - start
        our_read = float(subprocess.run([tool, "bench-read", theirs], check=True, capture_output=True,
                                        text=True).stdout.split()[0])
        start = time.perf_counter()
        loaded = np.asarray(nib.load(ours, mmap=False).dataobj)  # read fully, not mapped
        nib_read = time.perf_counter() - start
        assert loaded.shape == tuple(dims)
        print(f"{suffix:8s} write: ours {our_write:7.2f} s  nibabel {nib_write:7.2f} s  ratio {our_write / nib_write:5.2f}")
        print(f"{suffix:8s} read:  ours {our_read:7.2f} s  nibabel {nib_read:7.2f} s  ratio {our_read / nib_read:5.2f}")
        os.remove(ours)
        os.remove(theirs)
