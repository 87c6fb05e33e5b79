"""Palette positions from our mapping against an independent float32 computation."""
import os
import subprocess

import numpy as np
import pytest

TOOL = os.path.join(os.environ.get("QP_TESTBIN", ""), "palette_map_values")
SCALE = np.float32(0.99999)
OFFSET = np.float32(0.00001)


def reference(values, bounds, invert):
    """The mapping rules written out in numpy float32."""
    pmin, pmax, nmin, nmax = (np.float32(b) for b in bounds)
    ps, pe, ns, ne = pmin, pmax, nmin, nmax
    if invert == "POSITIVE_NEGATIVE_SEPARATE":
        ps, pe, ns, ne = pmax, pmin, nmax, nmin
    with np.errstate(all="ignore"):
        pscale = np.float32(pe - ps) / SCALE
        nscale = np.float32(ne - ns) / np.float32(-SCALE)
        v = values.astype(np.float32)
        if pscale == 0:
            pos = np.where(v >= pe, np.float32(1), OFFSET)
        else:
            t = (v - ps) / pscale + OFFSET
            pos = np.where(t > 1, np.float32(1), np.where(t < OFFSET, OFFSET, t))
        if nscale == 0:
            neg = np.where(v <= ne, np.float32(-1), -OFFSET)
        else:
            t = (v - ns) / nscale - OFFSET
            neg = np.where(t < -1, np.float32(-1), np.where(t > -OFFSET, -OFFSET, t))
        out = np.where(v > 0, pos, np.where(v < 0, neg, np.float32(0))).astype(np.float32)
    if invert == "POSITIVE_WITH_NEGATIVE":
        out = -out
    return out


def run(tmp_path, values, mode, invert, *options):
    src = tmp_path / "in.f32"
    dst = tmp_path / "out.f32"
    values.astype("<f4").tofile(src)
    res = subprocess.run([TOOL, str(src), str(dst), mode, invert, *map(str, options)],
                         capture_output=True, text=True, check=True)
    bounds = [np.float32(float(x)) for x in res.stdout.split()]
    return bounds, np.fromfile(dst, dtype="<f4")


def data():
    rng = np.random.default_rng(7)
    v = np.concatenate([rng.normal(0, 50, 20000), rng.uniform(-1e-6, 1e-6, 100),
                        [0.0, -0.0, 100.0, -100.0, 1e-7, np.nan, np.inf, -np.inf]])
    return v.astype(np.float32)


MODES = ["MODE_AUTO_SCALE", "MODE_AUTO_SCALE_ABSOLUTE_PERCENTAGE", "MODE_AUTO_SCALE_PERCENTAGE", "MODE_USER_SCALE"]
INVERTS = ["OFF", "POSITIVE_WITH_NEGATIVE", "POSITIVE_NEGATIVE_SEPARATE"]
EXTRAS = [[], ["zero", 1, "threshold", "THRESHOLD_TYPE_NORMAL", -5, 5]]


@pytest.mark.parametrize("mode", MODES)
@pytest.mark.parametrize("invert", INVERTS)
@pytest.mark.parametrize("extra", EXTRAS, ids=["plain", "zero+threshold"])
def test_positions_match_float32_rules(tmp_path, mode, invert, extra):
    v = data()
    opts = ["user", -80, -2, 3, 90] + extra
    bounds, out = run(tmp_path, v, mode, invert, *opts)
    finite = v[np.isfinite(v)]
    if mode == "MODE_AUTO_SCALE":
        assert bounds[1] == finite.max() and bounds[3] == finite.min()
        assert bounds[0] == 0 and bounds[2] == 0
    elif mode == "MODE_USER_SCALE":
        assert bounds == [np.float32(3), np.float32(90), np.float32(-2), np.float32(-80)]
    elif mode == "MODE_AUTO_SCALE_ABSOLUTE_PERCENTAGE":
        a = np.abs(finite[finite != 0])
        # Bounds come from a histogram, so only approximately the exact percentiles.
        assert abs(bounds[1] - np.percentile(a, 98)) < 0.02 * a.max()
        assert bounds[2] == -bounds[0] and bounds[3] == -bounds[1]
    else:
        p = finite[finite > 0]
        n = finite[finite < 0]
        assert abs(bounds[1] - np.percentile(p, 98)) < 0.02 * p.max()
        assert abs(bounds[3] - np.percentile(n, 2)) < 0.02 * -n.min()
    expected = reference(v, bounds, invert)
    np.testing.assert_array_equal(out, expected)
    assert np.all(np.abs(out[np.isfinite(out)]) <= 1)
    assert np.all(out[(v != 0) & ~np.isnan(v)] != 0)


def test_collapsed_halves(tmp_path):
    v = np.array([10, 12, 3, -10, -12, -3, 0], dtype=np.float32)
    _, out = run(tmp_path, v, "MODE_USER_SCALE", "OFF", "user", -10, -10, 10, 10)
    np.testing.assert_array_equal(out, np.array([1, 1, 1e-5, -1, -1, -1e-5, 0], dtype=np.float32))
