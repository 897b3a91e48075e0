#!/bin/sh
# run_script.sh QUARVEL SCRIPT OUTDIR [OPTIONS...]: runs one automation script
# headless with a fresh data folder; screenshots go to OUTDIR. The data folder is
# removed after a pass and kept (its path printed) after a failure.
quarvel=$1; script=$2; out=$3; shift 3
mkdir -p "$out" || exit 1
data=$(mktemp -d "${TMPDIR:-/tmp}/quarvel-it.XXXXXX") || exit 1
cd "$out" || exit 1
"$quarvel" --headless --seed 1 --data-dir "$data" --script "$script" "$@"
rc=$?
if [ $rc -eq 0 ]; then rm -rf "$data"; else echo "data folder kept: $data" >&2; fi
exit $rc
