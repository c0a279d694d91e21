#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target for SECONDS each (60 by default), one after
# the other. Each starts from its seed corpus (tests/fuzz/corpus/TARGET) and the cases of its
# past findings (tests/fuzz/regressions/TARGET), which it first replays; what it learns stays in
# build/fuzz/corpus/TARGET for the next run. Any finding (a crash, a sanitizer report, a broken
# property, a leak, a timeout) ends the run with status 1, and the input is kept as
# build/fuzz/findings/TARGET-*: copy it into tests/fuzz/regressions/TARGET/ once it is mended.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(board_json_fuzz save_file_fuzz content_assets_fuzz content_source_fuzz script_fuzz progress_fuzz)
fi

scripts/deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build/fuzz/findings
failed=()
for target in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$target
  regressions=tests/fuzz/regressions/$target
  mkdir -p "$corpus"
  echo "== $target: ${seconds} s"
  if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions")" ]; then
    if ! build/fuzz/bin/"$target" -runs=0 "$regressions" >"build/fuzz/$target.log" 2>&1; then
      tail -40 "build/fuzz/$target.log"
      failed+=("$target (a regression case)")
      continue
    fi
  fi
  if ! build/fuzz/bin/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -dict=tests/fuzz/fuzz.dict -print_final_stats=1 \
      -artifact_prefix="build/fuzz/findings/$target-" \
      "$corpus" "tests/fuzz/corpus/$target" >"build/fuzz/$target.log" 2>&1; then
    tail -40 "build/fuzz/$target.log"
    failed+=("$target")
    continue
  fi
  grep -E '^stat::(number_of_executed_units|new_units_added)' "build/fuzz/$target.log" | tr '\n' ' '
  echo
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in build/fuzz/findings/)" >&2
  exit 1
fi
echo "fuzzing found nothing in ${#targets[@]} targets"
