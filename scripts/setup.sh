#!/usr/bin/env bash
# Usage: scripts/setup.sh [test|ci]
# Installs the Debian packages the build needs, where they are missing:
#   (none)  what the plug-in and dtmhost need: the compiler, CMake and Ninja
#   test    also GoogleTest, GoogleMock and Google Benchmark, and strace (which
#           makes the registry store's calls fail one by one), for the tests
#   ci      what test needs, and python3, with which CI reads the main job's JSON
# Not run as root, it installs through sudo; without sudo it names what is
# missing and how to install it as root, and fails.
set -euo pipefail
# The comment above is the usage that -h and --help print.
usage() { awk 'NR > 1 { if (!/^#/) exit; sub(/^# ?/, ""); print }' "${BASH_SOURCE[0]}"; }
refuse() { { echo "scripts/setup.sh: $1"; usage; } >&2; exit 2; }
for arg in "$@"; do case "$arg" in -h | --help) usage; exit 0 ;; esac; done
# By the count: an empty argument is refused as any unknown one, never taken for none.
[ $# -eq 0 ] || case "$1" in test | ci) ;; *) refuse "unknown argument: ${1:-\"\"}" ;; esac
[ $# -le 1 ] || refuse "too many arguments: ${2:-\"\"}"
packages=(g++ cmake ninja-build)
case "${1:-}" in
  test | ci) packages+=(libgtest-dev libgmock-dev libbenchmark-dev strace) ;;
esac
# A package that brings a tool is there where the tool is on the path,
# whoever installed it (a CMake or a Ninja from elsewhere).
declare -A tool_of=([g++]=g++ [cmake]=cmake [ninja-build]=ninja [strace]=strace)
missing=()
for p in "${packages[@]}"; do
  if [ -n "${tool_of[$p]:-}" ] && command -v "${tool_of[$p]}" >/dev/null; then continue; fi
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
# Any python3 on the path will do, whoever installed it.
if [ "${1:-}" = ci ] && ! command -v python3 >/dev/null; then missing+=(python3); fi
if [ ${#missing[@]} -gt 0 ]; then
  # No package may ask a question. sudo leaves out the caller's environment:
  # the setting is handed to it for apt-get.
  export DEBIAN_FRONTEND=noninteractive
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "missing Debian packages: ${missing[*]}" >&2
      echo "install them as root: apt-get update && apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo DEBIAN_FRONTEND=noninteractive)
  fi
  echo "installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq "${missing[@]}"
fi
