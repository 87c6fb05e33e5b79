#!/usr/bin/env python3
"""Times our expression evaluation and statistics against numpy on the same data and prints
the ratios ours / numpy, on one thread and on all threads (numpy's element-wise work is single
threaded either way).

Usage: math_stats_vs_numpy.py [BUILD_DIR] [--elements N]
BUILD_DIR defaults to build/ beside this folder; its bench/ must hold MathExpressionBench and
statistics_bench (configure with Google Benchmark installed).
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))


def numpy_env():
    # The numpy runs get the default BLAS tuning, whatever the shell set.
    env = dict(os.environ)
    for name in ("OPENBLAS_CORETYPE", "OPENBLAS_L2_SIZE"):
        env.pop(name, None)
    return env


def run_ours(program, data_var, data_path, threads, bench_filter):
    env = dict(os.environ)
    env[data_var] = data_path
    env["OMP_NUM_THREADS"] = str(threads)
    out = subprocess.run([program, f"--benchmark_filter={bench_filter}", "--benchmark_format=json",
                          "--benchmark_repetitions=3", "--benchmark_report_aggregates_only=true"],
                         env=env, check=True, capture_output=True, text=True).stdout
    times = {}
    for b in json.loads(out)["benchmarks"]:
        # Best of the repetitions, as numpy's side reports its best run.
        if b.get("aggregate_name") != "min":
            continue
        seconds = b["real_time"] * {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
        times[b["run_name"]] = seconds
    return times


def run_numpy(script, data_path):
    out = subprocess.run([sys.executable, os.path.join(HERE, script), data_path, "--json"],
                         env=numpy_env(), check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir", nargs="?", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--elements", type=int, default=10_000_000)
    args = parser.parse_args()
    bench_dir = os.path.join(args.build_dir, "bench")
    all_threads = os.cpu_count() or 1
    n = args.elements
    rng = np.random.default_rng(42)

    with tempfile.TemporaryDirectory() as tmp:
        expr_path = os.path.join(tmp, "columns.f32")
        np.concatenate([rng.normal(0, 2, n).astype(np.float32) for _ in range(3)]).tofile(expr_path)
        stats_path = os.path.join(tmp, "map.f32")
        values = rng.normal(0.5, 3.0, n).astype(np.float32)
        values[::7] = 0.0  # maps have many zeros
        values.tofile(stats_path)

        expr_program = os.path.join(bench_dir, "MathExpressionBench")
        stats_program = os.path.join(bench_dir, "statistics_bench")
        peer_expr = run_numpy("math_expression_numpy.py", expr_path)
        peer_stats = run_numpy("statistics_numpy.py", stats_path)
        ours = {}
        for threads in (1, all_threads):
            ours[threads] = run_ours(expr_program, "PELIO_BENCH_EXPR_DATA", expr_path, threads,
                                     "BM_EvaluateExpressionBlock")
            ours[threads].update(run_ours(stats_program, "PELIO_BENCH_STATS_DATA", stats_path, threads,
                                          "BM_FastStatisticsUpdate|BM_HistogramWholeRange"))

    rows = []
    for i, label in enumerate(peer_expr):
        rows.append((label, f"BM_EvaluateExpressionBlock/{i}/real_time", peer_expr[label]))
    rows.append(("FastStatistics update", "BM_FastStatisticsUpdate/real_time", peer_stats["FastStatistics"]))
    rows.append(("Histogram whole range, 10000 buckets", "BM_HistogramWholeRange/real_time",
                 peer_stats["Histogram"]))

    print(f"{n} float32 values; numpy {np.__version__}; best of 3 runs each; ratio = ours / numpy "
          "(below 1: ours faster)")
    print(f"{'case':50s} {'numpy ms':>9s} {'1 thr ms':>9s} {'ratio':>6s} {f'{all_threads} thr ms':>9s} {'ratio':>6s}")
    for label, key, peer in rows:
        one = ours[1][key]
        many = ours[all_threads][key]
        print(f"{label:50s} {peer * 1e3:9.1f} {one * 1e3:9.1f} {one / peer:6.2f} {many * 1e3:9.1f} "
              f"{many / peer:6.2f}")


if __name__ == "__main__":
    main()
