#!/usr/bin/env bash
# Installs the Debian packages the build needs, where they are missing.
# Usage: scripts/setup.sh [test]
#   (none)  what the plug-in and dtmhost need: the compiler, CMake and Ninja
#   test    also GoogleTest, GoogleMock and Google Benchmark, for the tests
set -euo pipefail
packages=(g++ cmake ninja-build)
if [ "${1:-}" = test ]; then packages+=(libgtest-dev libgmock-dev libbenchmark-dev); fi
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
