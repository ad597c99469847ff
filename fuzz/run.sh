#!/usr/bin/env bash
# Runs one fuzz target for a bounded time, from its seeds (fuzz/corpus/NAME)
# and a corpus of its own in the build folder (corpus/NAME) that grows from
# run to run. A crash, a leak, a timeout or any file libFuzzer left in
# artifacts/NAME/ fails the run, with the end of its log (fuzz_NAME.log);
# a run that passes prints libFuzzer's final statistics.
# Usage: fuzz/run.sh <build folder>/fuzz/fuzz_NAME <seconds>
set -euo pipefail
binary=$1 seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$(dirname "$binary")/.." && pwd)
name=$(basename "$binary")
target=${name#fuzz_}
seeds=$here/corpus/$target
corpus=$build/corpus/$target
artifacts=$build/artifacts/$target/
log=$build/$name.log
mkdir -p "$corpus" "$artifacts"
echo "$name for $seconds s"
status=0
"$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$artifacts" "$corpus" "$seeds" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ] || compgen -G "$artifacts*" >/dev/null; then
  grep -v -E '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)' "$log" | tail -n 80
  echo "$name failed (status $status): $(ls "$artifacts")" >&2
  exit 1
fi
grep -E '^(Done|stat::)' "$log"
