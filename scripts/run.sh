#!/usr/bin/env bash
# Builds the plug-in and the reference host, then opens the device with it.
# Needs only the compiler, CMake and Ninja (no test libraries).
# Usage: scripts/run.sh [dtmhost arguments...]   (default: info)
# Standard output holds the tool's answer alone (so that it can be piped, as
# with --json): the set-up and the build report on standard error, and say
# nothing when there is nothing to do. The build happens in the repository;
# the tool runs in the caller's folder, so that a relative path in an
# argument or a setting names what the caller means.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
(
  cd "$repo"
  bash scripts/setup.sh >&2
  cmake --preset main >/dev/null
  # The commit the tool names is looked up at every build: that step is no news.
  cmake --build --preset main 2>&1 \
    | sed -u -e '/^\[[0-9]*\/[0-9]*\] .*BuildInfo\.cmake"\{0,1\}$/d' -e '/^ninja: no work to do\.$/d' >&2
)
if [ $# -eq 0 ]; then set -- info; fi
exec "$repo/out/main/bin/dtmhost" "$@"
