"""Statistics and histograms compared against numpy on small tables."""
import os
import subprocess

import numpy as np
import pytest

TOOL = os.path.join(os.environ.get("QP_TESTBIN", ""), "statistics_tool")
F32MAX = float(np.finfo(np.float32).max)
PERCENTS = np.array([-5, 0, 0.05, 1, 2.5, 10, 25, 33.3, 50, 50.05, 66.6, 75, 90, 99, 99.95, 100, 250],
                    dtype=np.float32)


def run_tool(tmp_path, data, *args):
    path = tmp_path / "values.f32"
    np.asarray(data, dtype="<f4").tofile(path)
    out = subprocess.run([TOOL, args[0], str(path)] + [str(a) for a in args[1:]],
                         check=True, capture_output=True, text=True).stdout
    result = {}
    for line in out.splitlines():
        parts = line.split()
        result[parts[0]] = np.array([float(v) for v in parts[1:]], dtype=np.float32)
    return result


def datasets():
    rng = np.random.default_rng(1234)
    mixed = np.concatenate([rng.normal(0.5, 3.0, 3000), np.zeros(40), rng.uniform(-1e-5, 1e-5, 30),
                            [np.nan, np.nan, np.inf, -np.inf, 1e-6, -2e-5]]).astype(np.float32)
    rng.shuffle(mixed)
    ties = rng.integers(-5, 9, 800).astype(np.float32)
    positive = rng.exponential(2.0, 1500).astype(np.float32)
    negative = -rng.gamma(2.0, 1.5, 700).astype(np.float32)
    small = np.array([-3, -1, 0, 2, 4], dtype=np.float32)
    return {"mixed": mixed, "ties": ties, "positive": positive, "negative": negative, "small": small}


DATA = datasets()
FILTERS = [
    None,
    (F32MAX, 0.0, 0.0, -F32MAX, 1),
    (F32MAX, 0.0, 0.0, -F32MAX, 0),
    (4.0, 0.5, -0.25, -6.0, 0),
    (4.0, 0.5, -0.25, -6.0, 1),
    (3.0, 3.0, -1.0, -1.0, 0),
]


def accepted_mask(x, flt):
    if flt is None:
        flt = (F32MAX, 0.0, 0.0, -F32MAX, 1)
    mp, lp, ln, mn = (np.float32(v) for v in flt[:4])
    iz = flt[4]
    keep = ((lp <= x) & (x <= mp)) | ((mn <= x) & (x <= ln))
    if not iz:
        keep &= np.abs(x.astype(np.float64)) > 1e-5
    return keep


def table(values, first, last, divisions, negative):
    out = np.zeros(divisions, dtype=np.float32)
    n = len(values)
    if negative:
        out[0] = values[first]
        for i in range(1, divisions - 1):
            k = first - int(i * first / divisions + 0.5)
            out[i] = values[min(max(k, 0), n - 1)]
        out[-1] = values[0]
    else:
        out[0] = values[first]
        for i in range(1, divisions - 1):
            k = first + int(i * (last - first) / divisions + 0.5)
            out[i] = values[min(max(k, 0), n - 1)]
        out[-1] = values[last]
    return out


def interpolate(tab, p):
    d = len(tab)
    x = np.float32(d - 1) * (np.float32(p) / np.float32(100))
    hi, lo = np.ceil(x), np.floor(x)
    if hi <= 0:
        return tab[0]
    if lo >= d - 1:
        return tab[-1]
    if lo == hi:
        return tab[int(lo)]
    return (tab[int(lo)] * (hi - x) + tab[int(hi)] * (x - lo)) / ((x - lo) + (hi - x))


@pytest.mark.parametrize("name", sorted(DATA))
@pytest.mark.parametrize("flt", FILTERS)
def test_descriptive_statistics_match_numpy(tmp_path, name, flt):
    data = DATA[name]
    got = run_tool(tmp_path, data, "descriptive", *(flt or ()))
    x = data[accepted_mask(data, flt)]
    finite = np.sort(x[np.isfinite(x)])
    assert got["posinf"][0] == np.sum(np.isposinf(x))
    assert got["neginf"][0] == np.sum(np.isneginf(x))
    assert got["finite"][0] == len(finite)
    if len(finite) < 2:
        return
    assert got["min"][0] == finite[0]
    assert got["max"][0] == finite[-1]
    assert got["median"][0] == finite[len(finite) // 2]
    assert got["mean"][0] == pytest.approx(np.mean(finite, dtype=np.float64), rel=1e-6, abs=1e-6)
    assert got["popstd"][0] == pytest.approx(np.std(finite, dtype=np.float64), rel=1e-4)
    assert got["samplestd"][0] == pytest.approx(np.std(finite, ddof=1, dtype=np.float64), rel=1e-4)

    # Histogram: equal-width buckets from the minimum, the maximum in the last bucket.
    width = np.float32((finite[-1] - finite[0]) / np.float32(100))
    idx = np.clip(np.floor((finite - finite[0]) / width), 0, 99).astype(int)
    assert np.array_equal(got["histogram"], np.bincount(idx, minlength=100))

    neg = finite[finite < 0]
    pos = finite[finite > 0]
    assert bool(got["hasneg"][0]) == (len(neg) > 0)
    assert bool(got["haspos"][0]) == (len(pos) > 0)
    for kind, values in (("pospct", pos), ("negpct", neg)):
        if len(values) == 0:
            assert np.all(got[kind] == 0)
            continue
        if kind == "pospct":
            first = int(np.searchsorted(finite, 0, side="right"))
            tab = table(finite, first, len(finite) - 1, 1001, False)
            ordered = values
        else:
            last_neg = int(np.searchsorted(finite, 0, side="left")) - 1
            tab = table(finite, last_neg, 0, 1001, True)
            ordered = -values  # distance from zero, ascending percent
        for p, value in zip(PERCENTS, got[kind]):
            assert value == pytest.approx(float(interpolate(tab, p)), rel=1e-6, abs=1e-6)
            # Independently of the table layout the answer stays within a few
            # ranks of numpy's percentile.
            pc = float(np.clip(p, 0, 100))
            lo = np.percentile(ordered, max(pc - 0.25, 0), method="lower")
            hi = np.percentile(ordered, min(pc + 0.25, 100), method="higher")
            v = value if kind == "pospct" else -value
            assert lo - 1e-6 <= v <= hi + 1e-6


def histogram_reference(x, buckets):
    x = x[~np.isnan(x)]
    finite = x[np.isfinite(x)]
    counts = np.zeros(buckets, dtype=np.int64)
    if len(finite) == 0:
        return counts, (0.0, 0.0)
    mn, mx = finite.min(), finite.max()
    if mn == mx:
        total = len(finite)
        cum = np.array([total * (i + 1) // buckets for i in range(buckets)])
        return np.diff(np.concatenate([[0], cum])), (mn, mx)
    width = np.float32((mx - mn) / np.float32(buckets))
    idx = np.clip(np.floor((finite - mn) / width), 0, buckets - 1).astype(int)
    return np.bincount(idx, minlength=buckets), (mn, mx)


@pytest.mark.parametrize("name", sorted(DATA))
@pytest.mark.parametrize("buckets", [1, 7, 50])
def test_histogram_whole_range_matches_numpy(tmp_path, name, buckets):
    data = DATA[name]
    got = run_tool(tmp_path, data, "histogram", buckets)
    counts, rng = histogram_reference(data, buckets)
    assert np.array_equal(got["counts"], counts)
    assert np.array_equal(got["cumulative"], np.cumsum(counts))
    assert tuple(got["range"]) == (float(rng[0]), float(rng[1]))
    kinds = got["kinds"]
    assert list(kinds) == [np.sum((data > 0) & np.isfinite(data)), np.sum(data == 0),
                           np.sum((data < 0) & np.isfinite(data)), np.sum(np.isposinf(data)),
                           np.sum(np.isneginf(data)), np.sum(np.isnan(data))]
    # Away from the bucket edges numpy's own histogram agrees.
    if rng[0] < rng[1]:
        np_counts, _ = np.histogram(data[np.isfinite(data)], bins=buckets, range=(rng[0], rng[1]))
        assert np.abs(got["counts"] - np_counts).sum() <= 0.01 * len(data) + 2


LIMITED = [
    (10.0, 2.0, -2.0, -10.0, 0),
    (6.0, 0.5, -0.5, -4.0, 1),
    (5.0, 1.0, 0.0, 0.0, 0),     # positive values only
    (0.0, 0.0, -1.0, -5.0, 0),   # negative values only
    (-1.0, -3.0, 2.0, 4.0, 1),   # bounds on the wrong side are moved to zero
]


@pytest.mark.parametrize("name", ["mixed", "ties"])
@pytest.mark.parametrize("bounds", LIMITED)
def test_histogram_limited_values_match_numpy(tmp_path, name, bounds):
    data = DATA[name]
    buckets = 20
    got = run_tool(tmp_path, data, "histogram", buckets, *bounds)
    mp, lp, ln, mn = (np.float32(v) for v in bounds[:4])
    iz = bounds[4]
    mp, lp = max(mp, np.float32(0)), max(lp, np.float32(0))
    ln, mn = min(ln, np.float32(0)), min(mn, np.float32(0))
    if iz:
        lo, hi = mn, mp
    else:
        hi = mp if (mp != 0 and lp <= mp) else ln
        lo = mn if mn != 0 else lp
    assert tuple(got["range"]) == (float(lo), float(hi))
    fin = data[np.isfinite(data)]
    pos = fin[(fin > 0) & (lp <= fin) & (fin <= mp)]
    neg = fin[(fin < 0) & (mn <= fin) & (fin <= ln)]
    zero = fin[fin == 0] if iz else fin[:0]
    used = np.concatenate([pos, neg, zero])
    if lo == hi:
        # A single-value range: the matches of that value are spread evenly.
        matches = int(np.sum(fin == hi))
        cum = np.array([matches * (i + 1) // buckets for i in range(buckets)])
        assert np.array_equal(got["counts"], np.diff(np.concatenate([[0], cum])))
        return
    width = np.float32((hi - lo) / np.float32(buckets))
    idx = np.clip(np.floor((used - lo) / width), 0, buckets - 1).astype(int)
    counts = np.bincount(idx, minlength=buckets)
    assert np.array_equal(got["counts"], counts)
    assert list(got["kinds"]) == [len(pos), len(zero), len(neg), np.sum(np.isposinf(data)),
                                  np.sum(np.isneginf(data)), np.sum(np.isnan(data))]
    assert np.allclose(got["display"], counts / width, rtol=1e-6)


@pytest.mark.parametrize("name", sorted(DATA))
@pytest.mark.parametrize("limits", [None, (-2.0, 3.5)])
def test_fast_statistics_match_numpy(tmp_path, name, limits):
    data = DATA[name]
    got = run_tool(tmp_path, data, "fast", *(limits or ()))
    fin = data[np.isfinite(data)]
    if limits:
        fin = fin[(fin >= np.float32(limits[0])) & (fin <= np.float32(limits[1]))]
    pos, neg = fin[fin > 0], fin[fin < 0]
    mag = np.abs(fin[fin != 0])
    assert list(got["kinds"]) == [len(pos), np.sum(fin == 0), len(neg), np.sum(np.isposinf(data)),
                                  np.sum(np.isneginf(data)), np.sum(np.isnan(data)), len(mag)]
    assert got["min"][0] == fin.min() and got["max"][0] == fin.max()
    assert got["mean"][0] == pytest.approx(np.mean(fin, dtype=np.float64), rel=1e-6, abs=1e-6)
    assert got["popstd"][0] == pytest.approx(np.std(fin, dtype=np.float64), rel=1e-5)
    assert got["samplestd"][0] == pytest.approx(np.std(fin, ddof=1, dtype=np.float64), rel=1e-5)
    ends = {"mostpos": pos.max() if len(pos) else 0, "leastpos": pos.min() if len(pos) else 0,
            "leastneg": neg.max() if len(neg) else 0, "mostneg": neg.min() if len(neg) else 0,
            "leastabs": mag.min() if len(mag) else 0, "mostabs": mag.max() if len(mag) else 0}
    for key, value in ends.items():
        assert got[key][0] == value, key

    buckets = min(len(data), 10000)
    for kind, values, hist in (("pospct", pos, "poshist_"), ("abspct", mag, "abshist_"),
                               ("negpct", -neg, "neghist_")):
        assert len(got[hist + "counts"]) == buckets
        if len(values) == 0:
            continue
        s = np.sort(values)
        width = (s[-1] - s[0]) / buckets
        for p, value in zip(PERCENTS, got[kind]):
            v = -value if kind == "negpct" else value
            # Interpolated inside the bucket of the target rank: the answer
            # lies between the neighbours of that rank, give or take a bucket.
            rank = float(np.clip(p, 0, 100)) / 100 * len(s)
            lo = s[max(int(np.floor(rank)) - 2, 0)] - width
            hi = s[min(int(np.ceil(rank)) + 1, len(s) - 1)] + width
            assert lo - 1e-5 <= v <= hi + 1e-5, (kind, p)

    # The percentile of a value is the share of values in buckets up to its own.
    for kind, values, sign in (("posvalpct", pos, 1), ("absvalpct", mag, 1), ("negvalpct", neg, -1)):
        if len(values) < 2:
            continue
        hist_counts = got[{"posvalpct": "poshist_", "absvalpct": "abshist_", "negvalpct": "neghist_"}[kind] +
                          "counts"]
        slack = 100.0 * hist_counts.max() / len(values) + 1e-3
        for v, pct in zip(data, got[kind]):
            if not np.isfinite(v):
                continue
            q = abs(v) if kind == "absvalpct" else v
            if sign > 0:
                exact = 100.0 * np.mean(values <= q)
            else:
                exact = 100.0 * np.mean(values > q)
            assert abs(pct - exact) <= slack, (kind, v)
