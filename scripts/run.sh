#!/usr/bin/env bash
# Builds the plug-in and the reference host, then opens the device with it.
# Needs only the compiler, CMake and Ninja (no test libraries).
# Usage: scripts/run.sh [dtmhost arguments...]   (default: info)
# Standard output holds the tool's answer alone (so that it can be piped, as
# with --json): the set-up and the build report on standard error, and say
# nothing when there is nothing to do.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >&2
cmake --preset main >/dev/null
# The commit the tool names is looked up at every build: that step is no news.
cmake --build --preset main 2>&1 \
  | sed -u -e '/^\[[0-9]*\/[0-9]*\] .*BuildInfo\.cmake"\{0,1\}$/d' -e '/^ninja: no work to do\.$/d' >&2
if [ $# -eq 0 ]; then set -- info; fi
exec out/main/bin/dtmhost "$@"
