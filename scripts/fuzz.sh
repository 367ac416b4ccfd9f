#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs every fuzz_* program
# there for a bounded time each, several at once where there are cores for them. Each
# starts from its seed inputs in tests/fuzz/corpus/<target>/; what it learns stays in
# build-fuzz/corpus/, so the repository's seeds are never written to. A crash, a leak, a
# hang or a failed check fails the run and leaves the input in build-fuzz/findings/.
# Without clang it says so and does nothing.
#
#   scripts/fuzz.sh [seconds per target, 20 unless given]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
dir=build-fuzz

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed; the fuzz targets were not run"
  exit 0
fi

cmake -S . -B "$dir" -G Ninja -DTONMIRA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DTONMIRA_BENCHMARKS=OFF >/dev/null
ninja -C "$dir" fuzzers

mkdir -p "$dir/findings" "$dir/logs"
targets=("$dir"/bin/fuzz_*)
[ -x "${targets[0]}" ] || { echo "fuzz: no fuzz targets were built" >&2; exit 1; }

# Each fuzzer keeps one core busy, and nothing else runs meanwhile.
parallel=$(nproc)

run_target() {
  local program=$1 name
  name=$(basename "$program")
  mkdir -p "$dir/corpus/$name"
  local seeds=()
  [ -d "tests/fuzz/corpus/$name" ] && seeds=("tests/fuzz/corpus/$name")
  # A single input that runs past 10 s counts as a hang.
  if "$program" "$dir/corpus/$name" "${seeds[@]}" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$dir/findings/$name-" \
    >"$dir/logs/$name.log" 2>&1; then
    echo "fuzz: $name: $(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/logs/$name.log")" \
      "inputs in ${seconds} s, no finding"
  else
    echo "fuzz: $name FOUND A FAULT; the input is in $dir/findings/ (run $program with it" \
      "to see it again), the log below:"
    grep -v '^#[0-9]' "$dir/logs/$name.log" | tail -n 40
    return 1
  fi
}

passed=0 failed=0 running=0
for program in "${targets[@]}"; do
  run_target "$program" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    if wait -n; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  if wait -n; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  running=$((running - 1))
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
