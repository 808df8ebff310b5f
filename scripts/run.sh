#!/usr/bin/env bash
# Builds the plug-in and the reference host, then opens the device with it.
# Needs only the compiler, CMake and Ninja (no test libraries).
# Usage: scripts/run.sh [dtmhost arguments...]   (default: info)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset main >/dev/null
cmake --build --preset main
if [ $# -eq 0 ]; then set -- info; fi
exec out/main/bin/dtmhost "$@"
