#!/usr/bin/env bash
# Usage: scripts/measure.sh [release|build|touch|ci|all]   (default: all)
# Times the build and CI on two cores, on a clean clone of the committed tree,
# as CI's machine sees them:
#   release  clean Release build (everything: plug-in, tool, tests, benchmarks)
#   build    clean build of the default preset (the same, optimised with debug information)
#   touch    that build, then a rebuild after a change of one item file, one item list and one shared header
#   ci       bash .ci/run on its own clean clone (the main command's checks, then both test presets: build and tests)
#   all      each of these
# The two cores are the CPUs 0 and 1, or those DTM_MEASURE_CORES lists as taskset -c takes them.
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
bash scripts/setup.sh test

seconds() { local start=$1; echo $(( $(date +%s) - start )); }

fresh_clone() {
  local dir
  dir=$(mktemp -d)
  git clone -q . "$dir"
  echo "$dir"
}

if [ "$what" = release ] || [ "$what" = all ]; then
  dir=$(fresh_clone)
  (cd "$dir" && cmake -S . -B out/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null)
  start=$(date +%s)
  (cd "$dir" && taskset -c "$cores" cmake --build out/release -j2 >/dev/null)
  echo "clean Release build, 2 cores: $(seconds "$start") s"
  rm -rf "$dir"
fi

if [ "$what" = build ] || [ "$what" = touch ] || [ "$what" = all ]; then
  dir=$(fresh_clone)
  (cd "$dir" && cmake --preset default >/dev/null)
  start=$(date +%s)
  (cd "$dir" && taskset -c "$cores" cmake --build --preset default -j2 >/dev/null)
  echo "clean build, default preset, 2 cores: $(seconds "$start") s"
  if [ "$what" != build ]; then
    for file in items/physical_block/identification.cpp items/physical_block/functions.inc items/common/Attributes.h; do
      touch "$dir/$file"
      start=$(date +%s)
      (cd "$dir" && taskset -c "$cores" cmake --build --preset default -j2 >/dev/null)
      echo "rebuild after touching $file: $(seconds "$start") s"
    done
  fi
  rm -rf "$dir"
fi

if [ "$what" = ci ] || [ "$what" = all ]; then
  dir=$(fresh_clone)
  start=$(date +%s)
  (cd "$dir" && taskset -c "$cores" bash .ci/run >/dev/null 2>&1)
  echo ".ci/run on a clean clone, 2 cores: $(seconds "$start") s"
  rm -rf "$dir"
fi
