#!/usr/bin/env bash
# The deep check behind `./setup.sh check` (which installs what it needs
# first). Two parts, each stage timed:
#
#  1. The whole test suite built with g++ under AddressSanitizer and
#     UndefinedBehaviorSanitizer in build-sanitize/ and run there with ctest
#     under a private X server, the soak playing 1,000 games per edition.
#     Any sanitizer report fails the test that made it.
#  2. The fuzz targets of tests/fuzz built with clang and libFuzzer (with
#     ASan and UBSan) in build-fuzz/, each run from its seed corpus for
#     QUORBLE_FUZZ_SECONDS (60 by default), all three at once. Any crash or
#     broken property fails the check; the input is saved under
#     build-fuzz/crashes/<target>/ and, once the fault is fixed, added to
#     tests/fuzz/corpus/<target>/ so that it is replayed ever after.
set -euo pipefail
cd "$(dirname "$0")/.."

fuzz_seconds="${QUORBLE_FUZZ_SECONDS:-60}"
jobs="$(nproc)"

# Sanitizer settings for everything run in the sanitizer build (the asset
# generators during the build included: under ASan they take two seconds,
# so they are built and checked like the rest).
#  - detect_leaks=1: LeakSanitizer on, with tests/sanitizers/lsan.supp for
#    the one known third-party leak; print_suppressions=0 keeps it quiet.
#  - detect_stack_use_after_return=1, check_initialization_order=1: the
#    checks ASan leaves off by default.
#  - strict_string_checks stays off: with it, ASan's strndup check reads
#    past a length-limited string in libxkbcommon-x11 under Qt's xcb
#    platform, a report about ASan's own check rather than a fault.
#  - UBSan halts on the first report with a stack trace; the code is also
#    compiled with -fno-sanitize-recover=all, so no report is ever skipped.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

sanitize_flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
fuzz_flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
fuzz_targets=(score_file bmp_picture gbk_text)

stage_start=0
stage() {
  stage_start=$SECONDS
  echo "== check: $1"
}
stage_done() {
  echo "== check: $1 took $((SECONDS - stage_start)) s"
}

stage "sanitizer build (build-sanitize/)"
# The compilers are named through CXX, which only the first configure reads.
CXX=g++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$sanitize_flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DQUORBLE_SOAK_GAMES=1000
cmake --build build-sanitize --parallel "$jobs"
stage_done "sanitizer build"

stage "every test under ASan and UBSan"
# Kept from resetting between tests, as in ./setup.sh test.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"
stage_done "sanitizer tests"

stage "fuzz build (build-fuzz/)"
CXX=clang++-14 ASM=clang-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$fuzz_flags" -DQUORBLE_FUZZ=ON
programs=()
for target in "${fuzz_targets[@]}"; do programs+=("quorble-fuzz-${target//_/-}"); done
cmake --build build-fuzz --parallel "$jobs" --target "${programs[@]}"
stage_done "fuzz build"

# Longest input each target is given: a score file of ten long lines, a
# text far longer than a name; the picture target keeps libFuzzer's default,
# the size of its largest seed (a ball picture).
max_len_score_file=1024
max_len_gbk_text=256

stage "fuzzing, $fuzz_seconds s per target, in parallel"
pids=()
for target in "${fuzz_targets[@]}"; do
  # New inputs the fuzzer finds go to build-fuzz/corpus/; the seeds in the
  # repository are only read.
  mkdir -p "build-fuzz/corpus/$target" "build-fuzz/crashes/$target"
  max_len_var="max_len_$target"
  "build-fuzz/quorble-fuzz-${target//_/-}" \
    -max_total_time="$fuzz_seconds" -timeout=10 -print_final_stats=1 \
    ${!max_len_var:+-max_len=${!max_len_var}} \
    -artifact_prefix="build-fuzz/crashes/$target/" \
    "build-fuzz/corpus/$target" "tests/fuzz/corpus/$target" \
    > "build-fuzz/$target.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!fuzz_targets[@]}"; do
  target="${fuzz_targets[$i]}"
  status=0
  wait "${pids[$i]}" || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/$target.log")
  echo "fuzz $target: ${runs:-?} executions ($(grep -m1 '^Done ' "build-fuzz/$target.log" || echo 'did not finish'))"
  if [ "$status" -ne 0 ]; then
    failed=1
    echo "fuzz $target FAILED (exit $status); its log, build-fuzz/$target.log, ends:"
    tail -n 60 "build-fuzz/$target.log"
    echo "Inputs that found the fault (add each to tests/fuzz/corpus/$target/ with the fix):"
    ls -1 "build-fuzz/crashes/$target/"
  fi
done
stage_done "fuzzing"
exit "$failed"
