"""Every reduction checked against numpy on small tables."""
import os
import subprocess

import numpy as np
import pytest

TOOL = os.path.join(os.environ.get("QP_TESTBIN", ""), "reduce_series")


def reduce_all(form, values, tmp_path, weights=None, limits=None):
    vals = tmp_path / "values.f32"
    np.asarray(values, dtype=np.float32).tofile(vals)
    args = [TOOL, form, str(vals)]
    if weights is not None:
        wts = tmp_path / "weights.f32"
        np.asarray(weights, dtype=np.float32).tofile(wts)
        args.append(str(wts))
    if limits is not None:
        args += [str(limits[0]), str(limits[1])]
    proc = subprocess.run(args, capture_output=True, text=True, check=True)
    results = {}
    for line in proc.stdout.splitlines():
        name, rest = line.split(" ", 1)
        results[name] = rest if rest.startswith("error") else float(rest)
    return results


def mode_of(x):
    uniq, counts = np.unique(x, return_counts=True)
    return uniq[np.argmax(counts)]  # first of the most frequent, i.e. the smallest


def numpy_reductions(x):
    x64 = x.astype(np.float64)
    mean = x64.mean()
    samp = x64.std(ddof=1) if len(x) > 1 else np.nan
    return {
        "MAX": x.max(), "MIN": x.min(),
        "INDEXMAX": np.argmax(x) + 1, "INDEXMIN": np.argmin(x) + 1,
        "SUM": x64.sum(), "PRODUCT": np.prod(x64), "MEAN": mean,
        "STDEV": x64.std(), "SAMPSTDEV": samp, "VARIANCE": x64.var(),
        "TSNR": mean / samp, "COV": samp / mean,
        "L2NORM": np.linalg.norm(x64), "MEDIAN": np.median(x64),
        "MODE": mode_of(x), "COUNT_NONZERO": np.count_nonzero(x),
    }


TABLES = [
    [3, 1, 4, 1, 5],
    [1, 2, 3, 4],
    [2, 2, 5, 5],
    [-1.5, 2.25, 7, -3, 0, 2.25, 11, 0.125],
    list(np.random.default_rng(1).normal(5, 2, 25).round(2)),
    list(np.random.default_rng(2).integers(-4, 5, 40)),
]


@pytest.mark.parametrize("table", TABLES, ids=[f"table{i}" for i in range(len(TABLES))])
def test_plain_reductions_match_numpy(table, tmp_path):
    x = np.asarray(table, dtype=np.float32)
    got = reduce_all("plain", x, tmp_path)
    want = numpy_reductions(x)
    assert set(got) == set(want)
    for name, value in want.items():
        assert got[name] == pytest.approx(value, rel=2e-6, abs=1e-6), name
    # The median is the 50th percentile.
    assert got["MEDIAN"] == pytest.approx(np.percentile(x.astype(np.float64), 50), rel=1e-6)


def test_only_numeric_skips_nan_and_infinities(tmp_path):
    x = np.asarray([np.nan, 4, -np.inf, 2, 9, np.inf, 9, -1, np.nan], dtype=np.float32)
    got = reduce_all("numeric", x, tmp_path)
    finite = x[np.isfinite(x)]
    want = numpy_reductions(finite)
    positions = np.flatnonzero(np.isfinite(x))
    want["INDEXMAX"] = positions[np.argmax(finite)] + 1
    want["INDEXMIN"] = positions[np.argmin(finite)] + 1
    for name, value in want.items():
        assert got[name] == pytest.approx(value, rel=2e-6), name


def test_exclude_dev_matches_numpy_filtering(tmp_path):
    x = np.asarray([1, 2, 2, 3, 2, 40, -30, 2.5, np.nan, 1.5], dtype=np.float32)
    finite = x[np.isfinite(x)].astype(np.float64)
    mean, sd = finite.mean(), finite.std()
    keep_mask = np.isfinite(x) & (x >= mean - 1.5 * sd) & (x <= mean + 1.0 * sd)
    kept = x[keep_mask]
    assert 0 < len(kept) < len(finite)
    got = reduce_all("excludedev", x, tmp_path, limits=(1.5, 1.0))
    want = numpy_reductions(kept)
    positions = np.flatnonzero(keep_mask)
    want["INDEXMAX"] = positions[np.argmax(kept)] + 1
    want["INDEXMIN"] = positions[np.argmin(kept)] + 1
    for name, value in want.items():
        assert got[name] == pytest.approx(value, rel=2e-6), name


WEIGHTED_TABLES = [
    ([1, 2, 3], [1, 1, 2]),
    ([1, 1, 2], [1, 1, 3]),
    ([5, -2, 7, 7, 0.5, 3], [2, 1, 1, 3, 4, 1]),
    (list(np.random.default_rng(4).normal(0, 3, 30).round(1)), list(np.random.default_rng(5).integers(1, 6, 30))),
]


@pytest.mark.parametrize("values,weights", WEIGHTED_TABLES, ids=[f"table{i}" for i in range(len(WEIGHTED_TABLES))])
def test_weighted_reductions_match_numpy(values, weights, tmp_path):
    x = np.asarray(values, dtype=np.float64)
    w = np.asarray(weights, dtype=np.float64)
    got = reduce_all("weighted", x, tmp_path, weights=w)
    mean = np.average(x, weights=w)
    var = np.average((x - mean) ** 2, weights=w)
    samp = np.sqrt(np.cov(x, aweights=w, ddof=1))
    # Integer weights act as repetition counts.
    repeated = np.repeat(x, w.astype(int))
    want = {
        "SUM": np.sum(w * x), "MEAN": mean, "STDEV": np.sqrt(var), "VARIANCE": var,
        "SAMPSTDEV": samp, "TSNR": mean / samp, "COV": samp / mean,
        "L2NORM": np.sqrt(np.sum(w * x * x)),
        "MEDIAN": np.percentile(repeated, 50), "MODE": mode_of(repeated),
    }
    for name, value in want.items():
        assert got[name] == pytest.approx(value, rel=5e-6, abs=1e-6), name
    for name in ["MAX", "MIN", "INDEXMAX", "INDEXMIN", "PRODUCT", "COUNT_NONZERO"]:
        assert got[name] == f"error weighted reduction not supported for '{name}' method"


def test_weighted_filtered_forms(tmp_path):
    x = np.asarray([np.nan, 1, 3, np.inf, 2, 50], dtype=np.float32)
    w = np.asarray([9, 1, 3, 9, 2, 1], dtype=np.float32)
    got = reduce_all("weightednumeric", x, tmp_path, weights=w)
    finite = np.isfinite(x)
    assert got["MEAN"] == pytest.approx(np.average(x[finite], weights=w[finite]), rel=1e-6)

    xf, wf = x[finite].astype(np.float64), w[finite].astype(np.float64)
    mean = np.average(xf, weights=wf)
    sd = np.sqrt(np.average((xf - mean) ** 2, weights=wf))
    keep = (xf >= mean - sd) & (xf <= mean + sd)
    assert 0 < keep.sum() < len(xf)
    got = reduce_all("weightedexcludedev", x, tmp_path, weights=w, limits=(1, 1))
    assert got["MEAN"] == pytest.approx(np.average(xf[keep], weights=wf[keep]), rel=1e-6)
    assert got["SUM"] == pytest.approx(np.sum(xf[keep] * wf[keep]), rel=1e-6)
