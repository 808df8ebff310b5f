#!/usr/bin/env bash
# Installs the Debian packages the build needs, where they are missing.
# Usage: scripts/setup.sh [test|ci]
#   (none)  what the plug-in and dtmhost need: the compiler, CMake and Ninja
#   test    also GoogleTest, GoogleMock and Google Benchmark, for the tests
#   ci      what test needs, and python3, with which CI reads the main job's JSON
set -euo pipefail
packages=(g++ cmake ninja-build)
case "${1:-}" in
  test | ci) packages+=(libgtest-dev libgmock-dev libbenchmark-dev) ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
# Any python3 on the path will do, whoever installed it.
if [ "${1:-}" = ci ] && ! command -v python3 >/dev/null; then missing+=(python3); fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
