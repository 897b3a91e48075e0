#!/usr/bin/env python3
"""Reads Google Benchmark JSON (--benchmark_out_format=json) and `quarvel sim --json`
timings and prints the performance figures, one line each:

    figure NAME VALUE UNIT

Usage: figures.py contacts.json battle_frame.json config_decode.json sim.json first_frame.json
where sim.json is {"game_seconds": G, "wall_seconds": W} and first_frame.json is
{"first_frame_ms": M} (the median of its runs), both written by scripts/bench.
A benchmark that is missing or reported an error is an error (exit 1).
"""
import json
import sys

TO_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def base_name(b):
    """The benchmark's name without the settings Google Benchmark appends (/min_time:2.000, ...)."""
    parts = b.get("run_name", b["name"]).split("/")
    return "/".join(p for p in parts if not p.startswith(SETTINGS))


SETTINGS = ("min_time:", "iterations:", "repeats:", "real_time", "manual_time", "process_time", "threads:")


def run(doc, name, aggregate="median"):
    """The entry for benchmark `name`: the aggregate when repetitions ran, else the run."""
    plain = None
    for b in doc.get("benchmarks", []):
        if base_name(b) != name:
            continue
        if b.get("error_occurred"):
            raise SystemExit(f"figures: {name}: {b.get('error_message', 'error')}")
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == aggregate:
                return b
        elif plain is None:
            plain = b
    if plain is None:
        raise SystemExit(f"figures: {name} missing from the benchmark output")
    return plain


def real_us(b):
    return b["real_time"] * TO_US[b.get("time_unit", "ns")]


def main(argv):
    if len(argv) != 6:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    contacts, battle, decode, sim, first = (load(p) for p in argv[1:])
    figures = []

    ours = real_us(run(contacts, "BM_BeingContactSystem/5000"))
    box2d = real_us(run(contacts, "BM_Box2DSensors/5000"))
    figures.append(("contacts_speedup_5k", box2d / ours, "x"))

    battle_run = run(battle, "BM_BattleFrame")
    figures.append(("battle_frame_5k_us", real_us(battle_run), "us"))

    if sim["wall_seconds"] <= 0:
        raise SystemExit("figures: sim took no time")
    figures.append(("sim_speed", sim["game_seconds"] / sim["wall_seconds"], "game_s/wall_s"))

    # The slower of the two generated tables: the goal must hold for both shapes.
    rates = [run(decode, n)["bytes_per_second"] / 1e6 for n in ("BM_DecodePlanetTable", "BM_DecodeScienceTable")]
    figures.append(("config_decode_mbps", min(rates), "MB/s"))

    figures.append(("first_frame_ms", first["first_frame_ms"], "ms"))
    if "peak_rss_mb" not in battle_run:
        raise SystemExit("figures: BM_BattleFrame reported no peak_rss_mb")
    figures.append(("battle_rss_mb", battle_run["peak_rss_mb"], "MB"))

    for name, value, unit in figures:
        print(f"figure {name} {value:.3g} {unit}" if value < 100 else f"figure {name} {value:.0f} {unit}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
