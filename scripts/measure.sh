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
# taskset -c takes them; cores this machine cannot run on are refused before
# anything is done. A step that fails ends the run, saying which and showing
# the end of its output (exit status 1). The clones lie in one temporary
# folder, removed at the end however the run ends (but killed outright).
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
if ! why="$(taskset -c "$cores" true 2>&1)"; then
  echo "scripts/measure.sh: DTM_MEASURE_CORES=$cores: this machine cannot run on those cores (${why:-taskset failed})" >&2
  exit 2
fi
bash scripts/setup.sh test

work="$(mktemp -d)"
trap 'rm -rf -- "$work"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
clone="$work/clone"

# step WHAT COMMAND...: runs COMMAND in the clone, its output kept aside;
# where it fails, says so with the end of that output, and ends the run.
step() {
  local what="$1" status=0
  shift
  (cd "$clone" && "$@") >"$work/output" 2>&1 || status=$?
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
