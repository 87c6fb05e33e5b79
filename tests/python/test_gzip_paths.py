"""Our block-parallel gzip writing and indexed gzip reading against Python's gzip/zlib and nibabel."""
import gzip
import os
import resource
import signal
import subprocess
import zlib

import nibabel as nib
import numpy as np
import pytest

BIN = os.environ.get("QP_TESTBIN", "")
COPY = os.path.join(BIN, "binary_file_copy")
RANDOM_READ = os.path.join(BIN, "gzip_random_read")
BLOCK = 256 * 1024  # the writer's block size


def image_like_bytes(n, seed=5):
    rng = np.random.default_rng(seed)
    smooth = (np.sin(np.arange(n) / 3000.0) * 100).astype(np.int8).view(np.uint8)
    noise = rng.integers(0, 8, size=n, dtype=np.uint8)
    return (smooth + noise).tobytes()


def run(cmd, env_extra=None, **kw):
    env = dict(os.environ)
    env.update(env_extra or {})
    return subprocess.run(cmd, capture_output=True, env=env, **kw)


@pytest.mark.parametrize("threads", [None, "1"])
@pytest.mark.parametrize("size", [0, 1, BLOCK, BLOCK + 1, 5 * BLOCK + 7])
def test_parallel_written_stream_is_one_ordinary_gzip_stream(tmp_path, size, threads):
    plain = tmp_path / "data.bin"
    data = image_like_bytes(size)
    plain.write_bytes(data)
    packed = tmp_path / "data.bin.gz"
    result = run([COPY, str(plain), str(packed)], {"OMP_NUM_THREADS": threads} if threads else None, text=True)
    assert result.returncode == 0, result.stderr
    assert subprocess.run(["gzip", "-t", str(packed)]).returncode == 0
    raw = packed.read_bytes()
    assert gzip.decompress(raw) == data
    # one member, nothing after it
    inflater = zlib.decompressobj(31)
    assert inflater.decompress(raw) == data
    assert inflater.eof and inflater.unused_data == b""


@pytest.mark.parametrize("threads", [None, "1"])
def test_parallel_written_nii_gz_loads_in_nibabel(tmp_path, threads):
    rng = np.random.default_rng(11)
    image = nib.Nifti1Image(rng.normal(size=(64, 64, 40, 3)).astype(np.float32), np.eye(4))
    plain = tmp_path / "vol.nii"
    nib.save(image, str(plain))
    packed = tmp_path / "vol.nii.gz"
    result = run([COPY, str(plain), str(packed)], {"OMP_NUM_THREADS": threads} if threads else None, text=True)
    assert result.returncode == 0, result.stderr
    loaded = nib.load(str(packed))
    np.testing.assert_array_equal(loaded.get_fdata(dtype=np.float32), image.get_fdata(dtype=np.float32))


def random_reads(path, plan, out, strict=False, env_extra=None):
    lines = "".join(f"{o} {c}\n" for o, c in plan)
    cmd = [RANDOM_READ, str(path), str(out)] + (["--strict"] if strict else [])
    return run(cmd, env_extra, input=lines, text=True)


@pytest.mark.parametrize("cache_mb", ["0", "256"])
def test_random_reads_equal_python_gzip(tmp_path, cache_mb):
    data = image_like_bytes(12 * 2**20 + 999, seed=8)
    single = tmp_path / "single.gz"
    single.write_bytes(gzip.compress(data, compresslevel=6))
    multi = tmp_path / "multi.gz"  # members of 700 kB, like block-gzip tools make
    multi.write_bytes(b"".join(gzip.compress(data[i:i + 700000], compresslevel=1)
                               for i in range(0, len(data), 700000)))
    rng = np.random.default_rng(3)
    size = len(data)
    plan = [(size - 10, 10), (0, 100), (5 * 2**20, 3 * 2**20), (2**20 - 5, 10), (size - 1, 5), (size, 4),
            (size + 100, 4)]
    plan += [(int(o), int(c)) for o, c in zip(rng.integers(0, size, 150), rng.integers(0, 400000, 150))]
    for path in (single, multi):
        out = tmp_path / "out.bin"
        result = random_reads(path, plan, out, env_extra={"PELIO_GZIP_CACHE_MB": cache_mb})
        assert result.returncode == 0, result.stderr
        counts = [int(x) for x in result.stdout.split()]
        assert counts == [max(0, min(c, size - o)) for o, c in plan]
        assert out.read_bytes() == b"".join(data[o:o + c] for o, c in plan)


def test_truncated_and_corrupt_files_fail_after_seeks(tmp_path):
    data = image_like_bytes(6 * 2**20, seed=9)
    packed = gzip.compress(data)
    cut = tmp_path / "cut.gz"
    cut.write_bytes(packed[:len(packed) // 2])
    crc = tmp_path / "crc.gz"
    crc.write_bytes(packed[:-8] + bytes([packed[-8] ^ 1]) + packed[-7:])
    for path in (cut, crc):
        out = tmp_path / "out.bin"
        good = random_reads(path, [(len(data) // 4, 1000), (10, 10)], out, strict=True)
        assert good.returncode == 0, good.stderr
        assert out.read_bytes() == data[len(data) // 4:len(data) // 4 + 1000] + data[10:20]
        bad = random_reads(path, [(10, 10), (len(data) - 100, 100)], out, strict=True)
        assert bad.returncode == 1
        assert bad.stderr.strip() == f"error while reading compressed file '{path}'"


def test_write_error_is_reported_not_success(tmp_path):
    plain = tmp_path / "big.bin"
    plain.write_bytes(os.urandom(8 * 2**20))
    packed = tmp_path / "big.bin.gz"

    def small_disk():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (2**20, 2**20))

    result = subprocess.run([COPY, str(plain), str(packed)], capture_output=True, text=True, preexec_fn=small_disk)
    assert result.returncode == 1
    expected = {f"failed to write to compressed file '{packed}'", f"error closing compressed file '{packed}'"}
    assert expected & set(result.stderr.splitlines()), result.stderr
