#!/usr/bin/env bash
# Usage: scripts/test.sh [default|sanitize]   (default: default)
# Builds everything with the tests in the preset's folder (out/default or
# out/sanitize) and runs them.
# Runs of one preset take turns, build and tests: the tests write into their
# build folder. A checkout copied or moved with its build folder builds that
# folder anew.
set -euo pipefail
# The repository is where this file really lies, also when it is run through a link.
self="$(readlink -f -- "${BASH_SOURCE[0]}")"
# The comment above is the usage that -h and --help print.
usage() { awk 'NR > 1 { if (!/^#/) exit; sub(/^# ?/, ""); print }' "$self"; }
refuse() { { echo "scripts/test.sh: $1"; usage; } >&2; exit 2; }
for arg in "$@"; do case "$arg" in -h | --help) usage; exit 0 ;; esac; done
# By the count: an empty argument is refused as any unknown one, never taken for none.
[ $# -eq 0 ] || case "$1" in default | sanitize) ;; *) refuse "unknown argument: ${1:-\"\"}" ;; esac
[ $# -le 1 ] || refuse "too many arguments: ${2:-\"\"}"
repo="$(cd -- "$(dirname -- "$self")/.." && pwd -P)"
cd "$repo"
preset="${1:-default}"
source scripts/build-folder.sh
configurable_path source "$repo" || exit 1
lock_build_folder "out/$preset" exclusive
if [ "$build_writable" = no ]; then
  echo "out/$preset cannot be built and tested: its folder is not writable here ($build_unwritable_reason)" >&2
  exit 1
fi
# Without the lock's descriptor, so that nothing a build or a test leaves running holds the lock.
{
  bash scripts/setup.sh test
  renew_moved_build_folder "out/$preset"
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
} {build_lock}>&-
