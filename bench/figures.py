#!/usr/bin/env python3
"""Reads Google Benchmark JSON (--benchmark_out_format=json) and the timings scripts/bench
writes, and prints the performance figures, each beside its goal and verdict:

    figure NAME VALUE UNIT (goal >= G) meets
    figure NAME VALUE UNIT (goal <= G) short of
      NAME VALUE UNIT            (a figure without a goal, for context)

Usage: figures.py --contacts contacts.json --full full_frame_N.json... --decode config_decode.json
                  --sim sim.json --first-dummy first_frame_dummy.json [--first first_frame.json]
                  [--planner planner_cost.json] [--quick-maps quick_maps.json]
where sim.json is {"levels": {"ID": game_s_per_wall_s}} and the first-frame files are
{"first_frame_ms": M, "renderer": R} (the median of their runs), written by scripts/bench.
A benchmark that is missing or reported an error is an error (exit 1).
"""
import argparse
import json
import sys

TO_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
SETTINGS = ("min_time:", "iterations:", "repeats:", "real_time", "manual_time", "process_time", "threads:")

# name: (comparison, goal)
GOALS = {
    "contacts_speedup_5k": (">=", 30),
    "full_frame_5k_us": ("<=", 1500),
    "full_frame_20k_us": ("<=", 8000),
    "full_frame_rss_5k_mb": ("<=", 60),
    "sim_speed": (">=", 2500),
    "config_decode_mbps": (">=", 1500),
    "first_frame_ms": ("<=", 120),
    "planner_frame_max_us": ("<=", 200),
    "planner_frame_p99_us": ("<=", 200),
    "quick_map_ms": ("<=", 5),
}


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def base_name(b):
    """The benchmark's name without the settings Google Benchmark appends (/min_time:2.000, ...)."""
    parts = b.get("run_name", b["name"]).split("/")
    return "/".join(p for p in parts if not p.startswith(SETTINGS))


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


def fmt(value):
    return f"{value:.3g}" if value < 100 else f"{value:.0f}"


def line(name, value, unit, note=""):
    note = f"  [{note}]" if note else ""
    if name not in GOALS:
        return f"  {name} {fmt(value)} {unit}{note}"
    op, goal = GOALS[name]
    ok = value >= goal if op == ">=" else value <= goal
    return f"figure {name} {fmt(value)} {unit} (goal {op} {goal}) {'meets' if ok else 'short of'}{note}"


def repeated(doc, name, counter):
    """A counter of benchmark `name` over its repetitions: (median, min, max)."""
    values = []
    for b in doc.get("benchmarks", []):
        if base_name(b) != name or b.get("run_type") == "aggregate":
            continue
        if b.get("error_occurred"):
            raise SystemExit(f"figures: {name}: {b.get('error_message', 'error')}")
        if counter not in b:
            raise SystemExit(f"figures: {name} reported no {counter}")
        values.append(b[counter])
    if not values:
        raise SystemExit(f"figures: {name} missing from the benchmark output")
    values.sort()
    return values[len(values) // 2], values[0], values[-1]


def planner_lines(doc):
    """The planning opponent's (Hard's) cost per frame on the busiest level, beside Normal's."""
    out = []
    hard, normal = "BM_OpponentCost/2", "BM_OpponentCost/1"
    for figure, counter in (("planner_frame_max_us", "opponents_us_max"), ("planner_frame_p99_us", "opponents_us_p99")):
        med, lo, hi = repeated(doc, hard, counter)
        out.append(line(figure, med, "us", f"hard, level 1020, median of runs {lo:.0f}-{hi:.0f}; "
                                          "frames the scheduler took left out"))
    mean = repeated(doc, hard, "opponents_us_mean")[0]
    raw = repeated(doc, hard, "opponents_us_max_raw")
    pre = repeated(doc, hard, "preempted_frames")[0]
    out.append(line("planner_frame_mean_us", mean, "us", f"raw max with preempted frames {raw[1]:.0f}-{raw[2]:.0f} us, "
                                                        f"{pre:.0f} frames preempted"))
    out.append(line("normal_opponent_frame_max_us", repeated(doc, normal, "opponents_us_max")[0], "us"))
    return out


def quick_map_lines(doc):
    """Generating a quick-battle map: the slowest size and enemy count, mean per map."""
    sizes = {}
    for b in doc.get("benchmarks", []):
        parts = base_name(b).split("/")
        if parts[0] != "BM_QuickMap" or b.get("run_type") == "aggregate":
            continue
        if b.get("error_occurred"):
            raise SystemExit(f"figures: {base_name(b)}: {b.get('error_message', 'error')}")
        sizes.setdefault("/".join(parts[1:3]), []).append(real_us(b))
    if not sizes:
        raise SystemExit("figures: BM_QuickMap missing from the benchmark output")
    names = {"0": "small", "1": "medium", "2": "large"}
    median = {k: sorted(v)[len(v) // 2] for k, v in sizes.items()}
    slowest = max(median, key=median.get)
    size, enemies = slowest.split("/")
    out = [line("quick_map_ms", median[slowest] / 1000.0, "ms",
                f"{names.get(size, size)} map, {enemies} enemies, mean per map of 1,000 seeds")]
    for k in sorted(median):
        size, enemies = k.split("/")
        out.append(line(f"quick_map_{names.get(size, size)}_{enemies}_us", median[k], "us"))
    return out


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--contacts", required=True)
    ap.add_argument("--full", nargs="+", required=True)
    ap.add_argument("--decode", required=True)
    ap.add_argument("--sim", required=True)
    ap.add_argument("--first-dummy", required=True)
    ap.add_argument("--first")
    ap.add_argument("--planner")
    ap.add_argument("--quick-maps")
    a = ap.parse_args(argv[1:])
    out = []

    contacts = load(a.contacts)
    ours = real_us(run(contacts, "BM_BeingContactSystem/5000"))
    box2d = real_us(run(contacts, "BM_Box2DSensors/5000"))
    scene = real_us(run(contacts, "BM_SceneUpdate/5000"))
    if ours <= scene:
        raise SystemExit("figures: the contact system took no time beside the scene update")
    out.append(line("contacts_speedup_5k", (box2d - scene) / (ours - scene), "x",
                    f"ours {ours - scene:.0f} us, Box2D {box2d - scene:.0f} us, scene update {scene:.0f} us excluded"))
    out.append(line("contacts_speedup_5k_with_scene", box2d / ours, "x"))

    frames = {}
    for path in a.full:
        for b in load(path).get("benchmarks", []):
            parts = base_name(b).split("/")
            if parts[0] != "BM_FullFrame":
                continue
            n = int(parts[1])
            b = run(load(path), f"BM_FullFrame/{n}")
            frames[n] = b
    for n in (5000, 20000):
        if n not in frames:
            raise SystemExit(f"figures: BM_FullFrame/{n} missing from the benchmark output")
    for n in sorted(frames):
        b = frames[n]
        name = f"full_frame_{n // 1000}k_us" if n >= 1000 else f"full_frame_{n}_us"
        out.append(line(name, real_us(b), "us",
                        f"{b.get('beings_start', 0):.0f}->{b.get('beings_end', 0):.0f} beings, "
                        f"peak {b.get('peak_rss_mb', 0):.0f} MB"))
    b5 = frames[5000]
    if "peak_rss_mb" not in b5:
        raise SystemExit("figures: BM_FullFrame/5000 reported no peak_rss_mb")
    out.append(line("full_frame_rss_5k_mb", b5["peak_rss_mb"], "MB",
                    f"engine and content before the battle {b5.get('engine_rss_mb', 0):.0f} MB"))

    sim = load(a.sim)["levels"]
    if not sim:
        raise SystemExit("figures: no sim levels")
    slowest = min(sim, key=lambda k: sim[k])
    out.append(line("sim_speed", sim[slowest], "game_s/wall_s",
                    f"level {slowest}, the slowest of {len(sim)}; fastest {max(sim.values()):.0f}"))
    for level in sorted(sim):
        out.append(line(f"sim_speed_{level}", sim[level], "game_s/wall_s"))

    decode = load(a.decode)
    out.append(line("config_decode_mbps", run(decode, "BM_ReadAllShippedTables")["bytes_per_second"] / 1e6, "MB/s",
                    "every shipped table, wall time"))
    for bench, name in (("BM_DecodePlanetTable", "config_decode_planet_100k_mbps"),
                        ("BM_DecodeScienceTable", "config_decode_science_100k_mbps")):
        out.append(line(name, run(decode, bench)["bytes_per_second"] / 1e6, "MB/s"))

    if a.first:
        first = load(a.first)
        frame = first.get("frame", 3)
        out.append(line("first_frame_ms", first["first_frame_ms"], "ms",
                        f"Xvfb, renderer {first.get('renderer', '?')}, frame {frame}: the loading screen"))
        if frame != 1:
            out.append(line("frame1_presented_ms", first.get("frame1_ms", 0), "ms", "Xvfb, frame 1"))
    else:
        out.append("figure first_frame_ms - ms (goal <= 120) not measured: no Xvfb")
    dummy = load(a.first_dummy)
    out.append(line("first_frame_dummy_ms", dummy["first_frame_ms"], "ms", "dummy video driver"))
    out.append(line("exit_ms", dummy.get("exit_ms", 0), "ms", "that frame presented to the process's end, dummy driver"))

    if a.planner:
        out += planner_lines(load(a.planner))
    if a.quick_maps:
        out += quick_map_lines(load(a.quick_maps))

    print("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
