#!/bin/sh
# run.sh QUARVEL DIR OUTDIR: the language choice across starts, on one data folder:
# a switch in the settings popup kept after a restart, then a stored language the
# game does not ship, or one that names no language, replaced by English. Keeps
# the data folders after a failure.
quarvel=$1; dir=$2; out=$3
mkdir -p "$out" || exit 1
data=$(mktemp -d "${TMPDIR:-/tmp}/quarvel-lang.XXXXXX") || exit 1
cd "$out" || exit 1
run() { "$quarvel" --headless --seed 1 --account tester --data-dir "$data" --script "$dir/$1"; }
run switch.qs && run after_restart.qs || { echo "data folder kept: $data" >&2; exit 1; }
other=$(mktemp -d "${TMPDIR:-/tmp}/quarvel-lang.XXXXXX") || exit 1
printf '{"Setting.Language": "Japanese"}\n' > "$other/settings.json"
data=$other
run fourth_language.qs || { echo "data folder kept: $data" >&2; exit 1; }
rm -rf "$data"
data=$(mktemp -d "${TMPDIR:-/tmp}/quarvel-lang.XXXXXX") || exit 1
printf '{"Setting.Language": "Klingon"}\n' > "$data/settings.json"
# Whatever the desktop speaks: the stored setting is what is mended.
LANGUAGE=zh_CN "$quarvel" --headless --seed 1 --account tester --data-dir "$data" --script "$dir/no_language.qs" || { echo "data folder kept: $data" >&2; exit 1; }
rm -rf "$data"
exit 0
