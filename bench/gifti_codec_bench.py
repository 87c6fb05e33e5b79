#!/usr/bin/env python3
"""Read and write a GIFTI metric (32k vertices x 1200 maps by default) in every encoding, ours against nibabel.

Usage: gifti_codec_bench.py [DRIVER] [--vertices N] [--maps M] [--repeat R]
DRIVER defaults to build/testbin/gifti_tool_driver. Prints seconds per operation and the ratio ours/nibabel.
Reads are timed in-process on both sides (best of R): the driver reports its own time, without start-up.
nibabel maps external data files instead of reading them; its arrays are copied into memory here so that
both sides end with the values in memory.
"""
import argparse
import os
import subprocess
import tempfile
import time

import numpy as np
import nibabel as nib
from nibabel.gifti import GiftiDataArray, GiftiImage

ENCODINGS = ["ASCII", "Base64Binary", "GZipBase64Binary", "ExternalFileBinary"]


def timed(f):
    start = time.perf_counter()
    f()
    return time.perf_counter() - start


def best_of(repeat, f):
    return min(timed(f) for _ in range(repeat))


def nib_read_all(path):
    arrays = [da.data for da in nib.load(path).darrays]
    return [np.array(a) if isinstance(a, np.memmap) else a for a in arrays]


def our_read(driver, path, repeat):
    out = subprocess.run([driver, "time-read", path, str(repeat)], check=True, capture_output=True, text=True)
    return float(out.stdout.split()[-1])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("driver", nargs="?", default=os.path.join(here, "..", "build", "testbin", "gifti_tool_driver"))
    parser.add_argument("--vertices", type=int, default=32492)
    parser.add_argument("--maps", type=int, default=1200)
    parser.add_argument("--repeat", type=int, default=3)
    args = parser.parse_args()

    rng = np.random.default_rng(1)
    with tempfile.TemporaryDirectory() as tmp:
        img = GiftiImage()
        for _ in range(args.maps):
            img.add_gifti_data_array(GiftiDataArray(rng.normal(size=args.vertices).astype(np.float32),
                                                    intent="NIFTI_INTENT_NONE", datatype="NIFTI_TYPE_FLOAT32"))
        source = os.path.join(tmp, "source.gii")
        nib.save(img, source)
        print(f"{args.vertices} x {args.maps} float32 metric, OMP_NUM_THREADS={os.environ.get('OMP_NUM_THREADS', '')}")
        print(f"{'encoding':<20}{'ours write':>12}{'nib write':>12}{'ratio':>8}{'ours read':>12}{'nib read':>12}{'ratio':>8}")
        for encoding in ENCODINGS:
            ours = os.path.join(tmp, f"ours_{encoding}.gii")
            theirs = os.path.join(tmp, f"nib_{encoding}.gii")
            # Our write includes reading the source; subtract a plain read of it.
            read_source = timed(lambda: subprocess.run([args.driver, "time-read", source, "1"], check=True,
                                                       capture_output=True))
            ours_write = timed(lambda: subprocess.run([args.driver, "convert", source, ours, encoding],
                                                       check=True)) - read_source
            if encoding == "ExternalFileBinary":
                nib_write = float("nan")  # nibabel does not write external data
                theirs = ours
            else:
                for da in img.darrays:
                    da.encoding = encoding
                nib_write = timed(lambda: nib.save(img, theirs))
            ours_read = our_read(args.driver, theirs, args.repeat)
            nib_read = best_of(args.repeat, lambda: nib_read_all(theirs))
            print(f"{encoding:<20}{ours_write:12.2f}{nib_write:12.2f}{ours_write / nib_write:8.2f}"
                  f"{ours_read:12.3f}{nib_read:12.3f}{ours_read / nib_read:8.2f}", flush=True)


if __name__ == "__main__":
    main()
