#!/usr/bin/env bash
# Builds the plug-in and the reference host, then opens the device with it.
# Usage: scripts/run.sh [dtmhost arguments...]   (default: info)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
# The main job needs the tool, the plug-in and the runtime library, not the tests.
cmake --build --preset default --target dtmhost NQZKVPB15300201
if [ $# -eq 0 ]; then set -- info; fi
exec out/default/bin/dtmhost "$@"
