#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset) and runs each for SECONDS, at most four at a
# time, then prints the executions and the findings of each target. Without target names every
# target runs. Exits 1 when any target found something. ZEPH_FUZZ_PARALLEL sets how many targets
# run at a time, ZEPH_FUZZ_BUILD_JOBS how many compilers the build runs (both 4 by default).
#
#   scripts/fuzz.sh SECONDS [target...]     e.g. scripts/fuzz.sh 600 player_record layouts
#
# Each target keeps the inputs that found new code in build/fuzz/corpus/<target>/work, so a later
# run goes on from there; the seeds are made afresh from the assets and a real save each run.
# Findings (crash-*, leak-*, timeout-*, oom-* inputs) are kept in build/fuzz/findings/<target>/
# and the target's output in build/fuzz/logs/<target>.log; replay one with
#   build/fuzz/fuzz/fuzz_<target> build/fuzz/findings/<target>/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh SECONDS [target...]" >&2
  exit 2
fi
seconds=$1
shift
build=build/fuzz
parallel=${ZEPH_FUZZ_PARALLEL:-4}

scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${ZEPH_FUZZ_BUILD_JOBS:-4}" --target fuzz_targets zeph

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for binary in "$build"/fuzz/fuzz_*; do
    targets+=("${binary##*/fuzz_}")
  done
fi
for target in "${targets[@]}"; do
  if [ ! -x "$build/fuzz/fuzz_$target" ]; then
    echo "no fuzz target '$target' (see fuzz/*.cpp)" >&2
    exit 2
  fi
done

python3 fuzz/make_seeds.py --zeph "$build/app/zeph" --out "$build/corpus"
mkdir -p "$build/logs"
stamp=$(mktemp)
trap 'rm -f "$stamp"' EXIT

# Runs one target for the given time; its output goes to its log.
run_target() {
  local target=$1
  mkdir -p "$build/corpus/$target/work" "$build/findings/$target"
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
    -timeout=10 -rss_limit_mb=2048 -dict="$build/corpus/$target.dict" \
    -artifact_prefix="$build/findings/$target/" \
    "$build/corpus/$target/work" "$build/corpus/$target/seeds" >"$build/logs/$target.log" 2>&1
}

echo "Fuzzing ${#targets[@]} target(s) for $seconds s each, $parallel at a time"
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
    wait -n || true
  done
  run_target "$target" &
done
wait || true

failed=0
printf '%-22s %14s %9s\n' target executions findings
for target in "${targets[@]}"; do
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$target.log")
  findings=$(find "$build/findings/$target" -type f -newer "$stamp" | wc -l)
  if [ -z "$executions" ] || [ "$findings" -gt 0 ]; then
    failed=1
  fi
  printf '%-22s %14s %9s\n' "$target" "${executions:-stopped}" "$findings"
done
if [ $failed -ne 0 ]; then
  echo "Findings: see build/fuzz/findings/<target>/ and build/fuzz/logs/<target>.log" >&2
  grep -h -m1 -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$build"/logs/*.log >&2 || true
fi
exit $failed
