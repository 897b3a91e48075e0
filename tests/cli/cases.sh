#!/bin/sh
# cases.sh CASE QUARVEL PACKAGE SOURCE: one check of the executable; exit 0 when it holds.
case_name=$1; quarvel=$2; package=$3; source=$4
tmp=$(mktemp -d "${TMPDIR:-/tmp}/quarvel-cli.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL ($case_name): $*" >&2; for f in "$tmp"/*.err "$tmp"/*.out; do [ -f "$f" ] && { echo "--- $f" >&2; tail -n 20 "$f" >&2; }; done; exit 1; }
play() {  # data dir, extra options...: a short headless run
  d=$1; shift
  "$quarvel" --headless --seed 1 --data-dir "$d" --content "$package" "$@"
}

case "$case_name" in
second_instance)
  # Another game holds the data folder: this one says so and leaves it alone.
  mkdir -p "$tmp/data"
  flock "$tmp/data/quarvel.lock" "$quarvel" --headless --data-dir "$tmp/data" --content "$package" --frames 5 \
    >"$tmp/run.out" 2>"$tmp/run.err"
  rc=$?
  [ $rc -eq 3 ] || fail "exit status $rc, expected 3"
  grep -q "$tmp/data" "$tmp/run.err" || fail "the message does not name the folder"
  [ ! -e "$tmp/data/settings.json" ] && [ ! -e "$tmp/data/logs" ] || fail "the second game touched the folder"
  # In the language the player chose (stored, or this run's), not always the source text.
  printf '{"Setting.Language": "ChineseTraditional"}\n' >"$tmp/data/settings.json"
  flock "$tmp/data/quarvel.lock" "$quarvel" --headless --data-dir "$tmp/data" --content "$package" --frames 5 \
    >"$tmp/run.out" 2>"$tmp/run.err"
  grep -q "遊戲已在執行" "$tmp/run.err" || fail "the stored language is not spoken"
  flock "$tmp/data/quarvel.lock" "$quarvel" --headless --data-dir "$tmp/data" --content "$package" --frames 5 \
    --language English >"$tmp/run.out" 2>"$tmp/run.err"
  grep -q "Quarvel is already running and using the data folder $tmp/data" "$tmp/run.err" ||
    fail "--language is not spoken"
  [ "$(cat "$tmp/data/settings.json")" = '{"Setting.Language": "ChineseTraditional"}' ] || fail "the settings were touched"
  rm "$tmp/data/settings.json"
  # Tools keep no profile and take no lock.
  flock "$tmp/data/quarvel.lock" "$quarvel" content info --content "$package" >"$tmp/info.out" 2>"$tmp/info.err" ||
    fail "content info refused while a game runs"
  # Once the first game is gone the folder is free again.
  play "$tmp/data" --frames 5 >"$tmp/again.out" 2>"$tmp/again.err" || fail "a lone game did not start"
  ;;
failed_save_exit)
  # A folder where this process's temporary save file should go: every save fails.
  # exec keeps the shell's pid, so the name is known in advance.
  # The login saves the account; the script itself passes.
  mkdir -p "$tmp/data"
  printf 'wait-window StartMenuWindow 60\nquit\n' >"$tmp/menu.qs"
  sh -c 'mkdir -p "$1/settings.json.tmp-$$/x" && exec "$2" --headless --seed 1 --data-dir "$1" --content "$3" \
           --account tester --script "$4"' sh "$tmp/data" "$quarvel" "$package" "$tmp/menu.qs" \
    >"$tmp/run.out" 2>"$tmp/run.err"
  rc=$?
  grep -q "Script .* passed" "$tmp/run.err" || fail "the script did not reach the start menu"
  [ $rc -eq 1 ] || fail "exit status $rc although its saves failed, expected 1"
  grep -q "the last save failed" "$tmp/run.err" || fail "no word of the failed save"
  ;;
script_failure_shot)
  # The failure screenshot lands beside the log in the data folder, its path printed.
  printf 'wait-frames 2\nexpect-window NoSuchWindow open\n' >"$tmp/fails.qs"
  mkdir -p "$tmp/cwd" "$tmp/data"
  (cd "$tmp/cwd" && play "$tmp/data" --script "$tmp/fails.qs" >"$tmp/run.out" 2>"$tmp/run.err")
  rc=$?
  [ $rc -eq 1 ] || fail "exit status $rc, expected 1"
  shot="$tmp/data/logs/fails-failed-line2.png"
  [ -s "$shot" ] || fail "no screenshot at $shot"
  [ -z "$(ls -A "$tmp/cwd")" ] || fail "files left in the working folder: $(ls "$tmp/cwd")"
  grep -q "screenshot: $shot" "$tmp/run.err" || fail "the path is not printed"
  ;;
screenshot_unwritable)
  # A full disk: the script command and the option both fail the run.
  [ -w /dev/full ] || { echo "no /dev/full here: skipped"; exit 0; }
  printf 'wait-frames 2\nscreenshot /dev/full\n' >"$tmp/full.qs"
  play "$tmp/data1" --script "$tmp/full.qs" >"$tmp/script.out" 2>"$tmp/script.err"
  rc=$?
  [ $rc -eq 1 ] || fail "script: exit status $rc, expected 1"
  grep -q "Screenshot saved: /dev/full" "$tmp/script.err" && fail "script: a failed screenshot was logged as saved"
  play "$tmp/data2" --frames 3 --screenshot /dev/full >"$tmp/option.out" 2>"$tmp/option.err"
  rc=$?
  [ $rc -ne 0 ] || fail "--screenshot: exit status 0"
  ;;
script_speed_range)
  # Refused before the first frame, instead of a frame that never ends.
  printf 'speed 1e30\nwait 1\n' >"$tmp/fast.qs"
  play "$tmp/data" --script "$tmp/fast.qs" --frames 10 >"$tmp/run.out" 2>"$tmp/run.err"
  rc=$?
  [ $rc -eq 2 ] || fail "exit status $rc, expected 2 (bad script)"
  grep -q "'speed' argument 1 must lie between" "$tmp/run.err" || fail "no reason given"
  ;;
script_files)
  # Only regular files of sane size: /dev/zero was read without end, a FIFO hung the
  # start, a folder passed as an empty script with exit 0.
  mkfifo "$tmp/fifo.qs"
  for script in /dev/zero "$tmp/fifo.qs" "$tmp"; do
    timeout 60 "$quarvel" --headless --data-dir "$tmp/data" --content "$package" --script "$script" --frames 10 \
      >"$tmp/run.out" 2>"$tmp/run.err"
    rc=$?
    [ $rc -eq 2 ] || fail "$script: exit status $rc, expected 2 (bad script)"
    grep -q "not a regular file" "$tmp/run.err" || fail "$script: no reason given"
  done
  ;;
read_only_data)
  # A data folder on a read-only disk holding a valid save: before, exit 1 and a line
  # on stderr only. Now the game plays, says progress is not kept, and writes nothing.
  mkdir -p "$tmp/data"
  printf '{"Player": {"Money": 500, "CurLevelID": 1005, "isNew": false}}\n' >"$tmp/seed.json"
  printf 'wait-window StartMenuWindow 60\nexpect-text StartMenuWindow Root/TopColumn/Frame/Money/Icon/m_tmpMoney "500"\nexpect-log "Read-only data folder"\n' >"$tmp/ro.qs"
  if unshare -m true 2>/dev/null; then
    # A tmpfs filled, then remounted read-only, in a mount namespace of its own.
    unshare -m sh -c '
      mount -t tmpfs tmpfs "$1" && cp "$2" "$1/settings.json" && mount -o remount,ro "$1" &&
      "$3" --headless --seed 1 --data-dir "$1" --content "$4" --account tester --script "$5"' \
      sh "$tmp/data" "$tmp/seed.json" "$quarvel" "$package" "$tmp/ro.qs" >"$tmp/run.out" 2>"$tmp/run.err"
    rc=$?
  elif [ "$(id -u)" -ne 0 ]; then
    cp "$tmp/seed.json" "$tmp/data/settings.json" && chmod 555 "$tmp/data"
    play "$tmp/data" --account tester --script "$tmp/ro.qs" >"$tmp/run.out" 2>"$tmp/run.err"
    rc=$?
    chmod 755 "$tmp/data"
  else
    echo "skipped: no read-only folder can be made here"; exit 0
  fi
  [ $rc -eq 0 ] || fail "exit status $rc, expected 0"
  grep -q "cannot be written\|无法写入" "$tmp/run.err" || fail "the read-only folder is not named"
  ;;
sim_streams_and_shots)
  # stdout holds the result lines alone; --shot is an option of the sim.
  "$quarvel" sim --level 1004 --max-seconds 3 --runs 2 --content "$package" --shot 1 --shot-prefix "$tmp/s" \
    >"$tmp/sim.out" 2>"$tmp/sim.err" || fail "sim failed"
  [ "$(wc -l <"$tmp/sim.out")" -eq 2 ] || fail "expected 2 result lines on stdout"
  grep -qv '^seed=[0-9]* result=' "$tmp/sim.out" && fail "stdout holds more than result lines"
  grep -q '\[info\]' "$tmp/sim.err" && fail "info lines without --log-level"
  # Each run has its own file: the first is not overwritten by the second.
  [ -s "$tmp/s_seed1_1.png" ] || fail "no screenshot of the first run at 1 s"
  [ -s "$tmp/s_seed2_1.png" ] || fail "no screenshot of the second run at 1 s"
  "$quarvel" sim --level 1004 --max-seconds 2 --content "$package" --shot 1 --shot 1.5 --shot-prefix "$tmp/one" \
    >/dev/null 2>&1 || fail "single sim failed"
  [ -s "$tmp/one_1.png" ] && [ -s "$tmp/one_1.5.png" ] || fail "one run: expected one_1.png and one_1.5.png"
  "$quarvel" sim --level 1004 --max-seconds 1 --content "$package" --log-level info >"$tmp/info.out" 2>"$tmp/info.err" ||
    fail "sim --log-level info failed"
  grep -q '\[info\]' "$tmp/info.err" || fail "--log-level info shows no info lines on stderr"
  grep -qv '^seed=' "$tmp/info.out" && fail "log lines on stdout"
  "$quarvel" sim --level 1004 --shot -1 >"$tmp/bad.out" 2>"$tmp/bad.err" && fail "--shot -1 accepted"
  ;;
bench_fresh_clone)
  # A checkout without build/: the bench script must get past its configure step.
  # A stand-in cmake records the call and stops the script there.
  mkdir -p "$tmp/clone/scripts" "$tmp/bin"
  cp "$source/scripts/bench" "$tmp/clone/scripts/bench"
  printf '#!/bin/sh\necho "stand-in cmake $*"\nexit 1\n' >"$tmp/bin/cmake"
  chmod +x "$tmp/bin/cmake"
  PATH="$tmp/bin:$PATH" bash "$tmp/clone/scripts/bench" >"$tmp/bench.out" 2>"$tmp/bench.err"
  grep -q "stand-in cmake -S" "$tmp/bench.err" || fail "cmake was never reached"
  ;;
loading_screen_first_frame)
  # The first frame already shows the loading screen, not the black of a window
  # still loading or at the start of its fade-in.
  play "$tmp/data" --frames 1 --screenshot "$tmp/first.png" >"$tmp/run.out" 2>"$tmp/run.err" || fail "the run failed"
  share=$(python3 - "$tmp/first.png" <<'PY'
import struct, sys, zlib
def bright_share(path, level=128):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat = 8, b""
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, lace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    assert depth == 8 and ctype in (2, 6) and lace == 0, "unexpected PNG form"
    bpp = 3 if ctype == 2 else 4
    raw, stride = zlib.decompress(idat), w * bpp
    prev, bright, i = bytearray(stride), 0, 0
    for _ in range(h):
        f, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b, c = prev[x], prev[x - bpp] if x >= bpp else 0
            if f == 1: line[x] = (line[x] + a) & 255
            elif f == 2: line[x] = (line[x] + b) & 255
            elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        bright += sum(1 for x in range(0, stride, bpp) if max(line[x:x + 3]) >= level)
        prev = line
    return bright / (w * h)
print("%.4f" % bright_share(sys.argv[1]))
PY
) || fail "the screenshot could not be read"
  # The plainly shown screen has about 5% of its pixels bright (title, planet, texts).
  python3 -c "import sys; sys.exit(float(sys.argv[1]) < 0.01)" "$share" || fail "frame 1 is dark: $share of its pixels bright"
  ;;
*)
  fail "unknown case"
  ;;
esac
echo "ok: $case_name"
