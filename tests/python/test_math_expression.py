"""Expression evaluation checked against numpy on edge values and random data."""
import os
import subprocess

import numpy as np
import pytest

TOOL = os.path.join(os.environ.get("QP_TESTBIN", ""), "math_expression_eval")

EDGE = [0.0, -0.0, 0.5, -0.5, 1.0, -1.0, 1.5, -1.5, 2.5, -2.5, 0.49999997, 1e-8, -1e-8, 1e-30,
        3.0, 7.25, -7.25, 100.0, 1e30, -1e30, np.inf, -np.inf, np.nan, 0.999, -0.999, 1.001]


def evaluate(expr, columns, tmp_path):
    names = list(columns)
    data = np.stack([np.asarray(columns[n], dtype=np.float32) for n in names], axis=1)
    inp = tmp_path / "in.f32"
    out = tmp_path / "out.f64"
    data.tofile(inp)
    proc = subprocess.run([TOOL, expr, str(inp), str(out), *names], capture_output=True, text=True)
    assert proc.returncode == 0, proc.stderr
    return np.fromfile(out, dtype=np.float64)


def single_values():
    rng = np.random.default_rng(7)
    return np.concatenate([EDGE, rng.normal(0, 10, 300), rng.uniform(-1, 1, 300)]).astype(np.float32)


def pair_values():
    rng = np.random.default_rng(11)
    x = np.concatenate([np.repeat(EDGE, len(EDGE)), rng.normal(0, 5, 500)]).astype(np.float32)
    y = np.concatenate([np.tile(EDGE, len(EDGE)), rng.normal(0, 5, 500)]).astype(np.float32)
    return x, y


def round_half_away(x):
    return np.trunc(x + np.copysign(0.5, x))


UNARY = [
    ("sin(x)", np.sin), ("cos(x)", np.cos), ("tan(x)", np.tan),
    ("asin(x)", np.arcsin), ("acos(x)", np.arccos), ("atan(x)", np.arctan),
    ("sinh(x)", np.sinh), ("cosh(x)", np.cosh), ("tanh(x)", np.tanh),
    ("asinh(x)", np.arcsinh), ("acosh(x)", np.arccosh), ("atanh(x)", np.arctanh),
    ("sinc(x)", lambda x: np.where(x == 0, 1.0, np.sin(x) / x)),
    ("ln(x)", np.log), ("exp(x)", np.exp), ("log(x)", np.log10), ("log2(x)", np.log2),
    ("sqrt(x)", np.sqrt), ("abs(x)", np.abs), ("floor(x)", np.floor), ("ceil(x)", np.ceil),
    ("round(x)", round_half_away),
    ("-x^2", lambda x: -(x ** 2)), ("!x", lambda x: (~(x > 0)).astype(float)),
    ("2^-x", lambda x: np.power(2.0, -x)),
]


@pytest.mark.parametrize("expr,reference", UNARY, ids=[u[0] for u in UNARY])
def test_unary_functions_match_numpy(expr, reference, tmp_path):
    x = single_values()
    got = evaluate(expr, {"x": x}, tmp_path)
    with np.errstate(all="ignore"):
        want = reference(x.astype(np.float64))
    # The inverse hyperbolics use log formulas, which lose relative accuracy near zero.
    np.testing.assert_allclose(got, want, rtol=1e-12, atol=1e-14)


BINARY = [
    ("x + y", lambda x, y: x + y), ("x - y", lambda x, y: x - y),
    ("x * y", lambda x, y: x * y), ("x / y", lambda x, y: x / y),
    ("x ^ y", np.power), ("atan2(x, y)", np.arctan2),
    # min(NaN, y) is NaN but min(x, NaN) is x.
    ("min(x, y)", lambda x, y: np.where(np.isnan(x), np.nan, np.fmin(x, y))),
    ("max(x, y)", lambda x, y: np.where(np.isnan(x), np.nan, np.fmax(x, y))),
    ("x > 0 && y > 0", lambda x, y: ((x > 0) & (y > 0)).astype(float)),
    ("x || y", lambda x, y: ((x > 0) | (y > 0)).astype(float)),
    ("x > y", lambda x, y: (x > y).astype(float)),
    ("x < y", lambda x, y: (x < y).astype(float)),
    ("x * (y > 0)", lambda x, y: x * (y > 0)),
    ("x - y * 2 / (1 + y ^ 2)", lambda x, y: x - y * 2 / (1 + y ** 2)),
]


@pytest.mark.parametrize("expr,reference", BINARY, ids=[b[0] for b in BINARY])
def test_binary_operations_match_numpy(expr, reference, tmp_path):
    x, y = pair_values()
    got = evaluate(expr, {"x": x, "y": y}, tmp_path)
    with np.errstate(all="ignore"):
        want = reference(x.astype(np.float64), y.astype(np.float64))
    np.testing.assert_allclose(got, want, rtol=1e-12, atol=1e-14)


def test_mod_matches_numpy_with_zero_divisor(tmp_path):
    rng = np.random.default_rng(3)
    x = np.concatenate([[5.5, -1, 1, 7, -7.5, 0, -0.0], rng.uniform(-100, 100, 400)]).astype(np.float32)
    y = np.concatenate([[2, 3, -3, 0, 2.5, 4, -4], rng.uniform(-10, 10, 400)]).astype(np.float32)
    y[7::9] = 0
    got = evaluate("mod(x, y)", {"x": x, "y": y}, tmp_path)
    x64, y64 = x.astype(np.float64), y.astype(np.float64)
    with np.errstate(all="ignore"):
        want = np.where(y64 == 0, 0.0, np.mod(x64, y64))
    np.testing.assert_allclose(got, want, rtol=0, atol=1e-9)
    # The result takes the sign of the divisor.
    nonzero = (got != 0)
    assert np.all(np.sign(got[nonzero]) == np.sign(y64[nonzero]))


def test_clamp_matches_numpy_clip(tmp_path):
    rng = np.random.default_rng(5)
    x = np.concatenate([[np.nan, np.inf, -np.inf, 0.5, 5], rng.normal(0, 3, 300)]).astype(np.float32)
    lo = np.concatenate([[0, 0, 0, 1, 0], rng.normal(-1, 2, 300)]).astype(np.float32)
    hi = np.concatenate([[1, 1, 1, 0, 1], rng.normal(1, 2, 300)]).astype(np.float32)
    got = evaluate("clamp(x, lo, hi)", {"x": x, "lo": lo, "hi": hi}, tmp_path)
    # numpy's clip is minimum(maximum(x, lo), hi): a low bound above the high one gives the high one.
    want = np.minimum(np.maximum(x.astype(np.float64), lo), hi)
    np.testing.assert_allclose(got, want, rtol=0, atol=0)


def test_tolerant_comparisons_match_isclose(tmp_path):
    rng = np.random.default_rng(9)
    base = np.concatenate([[0.0, 1.0, -1.0, 1e6, 1e-20, np.nan, 3.5], rng.normal(0, 100, 300)]).astype(np.float32)
    x = np.repeat(base, 5)
    # Exactly equal, one or two float ulps apart (well inside one millionth), or clearly apart.
    y = np.concatenate([[b, np.nextafter(b, np.float32(np.inf)),
                         np.nextafter(np.nextafter(b, np.float32(-np.inf)), np.float32(-np.inf)),
                         b * np.float32(1.00002), b + np.float32(1e-3)] for b in base]).astype(np.float32)
    x64, y64 = x.astype(np.float64), y.astype(np.float64)
    close = np.isclose(x64, y64, rtol=1e-6, atol=0)
    for expr, want in [("x == y", close), ("x != y", ~close),
                       ("x >= y", close | (x64 > y64)), ("x <= y", close | (x64 < y64))]:
        got = evaluate(expr, {"x": x, "y": y}, tmp_path)
        np.testing.assert_array_equal(got, want.astype(float), err_msg=expr)


def test_parse_error_is_reported(tmp_path):
    inp = tmp_path / "in.f32"
    np.zeros(2, dtype=np.float32).tofile(inp)
    proc = subprocess.run([TOOL, "sin(x, y)", str(inp), str(tmp_path / "o"), "x", "y"],
                          capture_output=True, text=True)
    assert proc.returncode == 1
    assert "function 'sin' takes 1 argument(s), but was given 2: 'sin(x, y)'" in proc.stderr
