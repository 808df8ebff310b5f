#!/usr/bin/env bash
# Usage: scripts/measure.sh [release|build|touch|ci|all]   (default: all)
# Installs the test packages first where they are missing (scripts/setup.sh
# test), then times the build and CI on two cores, on a clean clone of the
# committed tree, as CI's machine sees them:
#   release  clean Release build (everything: plug-in, tool, tests, benchmarks)
#   build    clean build of the default preset (the same, optimised with debug information)
#   touch    that build, then a rebuild after a change of one item file, one item list and one shared header
#   ci       bash .ci/run on its own clean clone (the main command's checks, then both test presets: build and tests)
#   all      each of these
# The two cores are the CPUs 0 and 1, or those DTM_MEASURE_CORES lists as
# taskset -c takes them; a list that does not come to two cores this machine
# can run on is refused before anything is done (exit status 2). A step that
# fails (the set-up too) ends the run, saying which and showing the end of its
# output (exit status 1). The clones lie in one temporary folder, removed at
# the end however the run ends (but killed outright): a signal stops the step
# under way, with all it started, first.
set -euo pipefail
# The repository is where this file really lies, also when it is run through a link.
self="$(readlink -f -- "${BASH_SOURCE[0]}")"
# The comment above is the usage that -h and --help print.
usage() { awk 'NR > 1 { if (!/^#/) exit; sub(/^# ?/, ""); print }' "$self"; }
refuse() { { echo "scripts/measure.sh: $1"; usage; } >&2; exit 2; }
for arg in "$@"; do case "$arg" in -h | --help) usage; exit 0 ;; esac; done
# By the count: an empty argument is refused as any unknown one, never taken for none.
[ $# -eq 0 ] || case "$1" in release | build | touch | ci | all) ;; *) refuse "unknown argument: ${1:-\"\"}" ;; esac
[ $# -le 1 ] || refuse "too many arguments: ${2:-\"\"}"
cd -- "$(dirname -- "$self")/.."
what="${1:-all}"
cores="${DTM_MEASURE_CORES:-0,1}"
# taskset takes a list of which it can use any one core, so the cores a process pinned there may use are counted.
usable="$(env -u OMP_NUM_THREADS -u OMP_THREAD_LIMIT taskset -c "$cores" nproc 2>&1)" || true
if [ "$usable" != 2 ]; then
  [[ "$usable" =~ ^[0-9]+$ ]] && usable="$usable of them usable here"
  echo "scripts/measure.sh: DTM_MEASURE_CORES=\"$cores\": not two cores this machine can run on ($usable)" >&2
  exit 2
fi
bash scripts/setup.sh test || {
  status=$?
  echo "scripts/measure.sh: installing the test packages failed (exit status $status)" >&2
  exit 1
}

work="$(mktemp -d)"
clone="$work/clone"
running=""
# Ends the run on a signal: the step under way stops, with all it started, before its clone goes.
stop() {
  if [ -n "$running" ]; then
    kill -TERM -- "-$running" 2>/dev/null || true
    wait "$running" 2>/dev/null || true
  fi
  exit "$1"
}
trap 'rm -rf -- "$work"' EXIT
trap 'stop 129' HUP
trap 'stop 130' INT
trap 'stop 141' PIPE
trap 'stop 143' TERM

# step WHAT COMMAND...: runs COMMAND in the clone, its output kept aside, in a
# process group of its own, so that a signal to this script alone stops it;
# where it fails, says so with the end of that output, and ends the run.
step() {
  local what="$1" status=0
  shift
  setsid bash -c 'cd "$1" && shift && exec "$@"' step "$clone" "$@" </dev/null >"$work/output" 2>&1 &
  running=$!
  wait "$running" || status=$?
  running=""
  if [ "$status" -ne 0 ]; then
    { echo "scripts/measure.sh: $what failed (exit status $status); the end of its output:"; tail -n 20 "$work/output"; } >&2
    exit 1
  fi
}

fresh_clone() {
  rm -rf -- "$clone"
  mkdir "$clone"
  step "cloning the committed tree" git clone -q "$PWD" .
}

# timed WHAT COMMAND...: the step, pinned to the cores, and how long it took.
timed() {
  local start
  start=$(date +%s)
  step "$1" taskset -c "$cores" "${@:2}"
  echo "$1: $(($(date +%s) - start)) s"
}

if [ "$what" = release ] || [ "$what" = all ]; then
  fresh_clone
  step "configuring the Release build" cmake -S . -B out/release -G Ninja -DCMAKE_BUILD_TYPE=Release
  timed "clean Release build, 2 cores" cmake --build out/release -j2
fi

if [ "$what" = build ] || [ "$what" = touch ] || [ "$what" = all ]; then
  fresh_clone
  step "configuring the default preset" cmake --preset default
  timed "clean build, default preset, 2 cores" cmake --build --preset default -j2
  if [ "$what" != build ]; then
    for file in items/physical_block/identification.cpp items/physical_block/functions.inc items/common/Attributes.h; do
      touch "$clone/$file"
      timed "rebuild after touching $file" cmake --build --preset default -j2
    done
  fi
fi

if [ "$what" = ci ] || [ "$what" = all ]; then
  fresh_clone
  timed ".ci/run on a clean clone, 2 cores" bash .ci/run
fi
