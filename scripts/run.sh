#!/usr/bin/env bash
# Builds the plug-in and the reference host, then opens the device with it.
# Needs only the compiler, CMake and Ninja (no test libraries).
# Usage: scripts/run.sh [dtmhost arguments...]   (default: info)
# Standard output holds the tool's answer alone (so that it can be piped, as
# with --json): the set-up and the build report on standard error, and say
# nothing when there is nothing to do. The build happens in the repository;
# the tool runs in the caller's folder, so that a relative path in an
# argument or a setting names what the caller means.
# Runs started together take turns to build, and no build replaces the tool or
# the plug-in under a run that uses them: a run that finds them in use runs
# them as they are (scripts/build-folder.sh). A checkout copied or moved with
# its build folder builds that folder anew. In a checkout this user may not
# write, it runs the tool where nothing needs building, and else fails.
set -euo pipefail
# The repository is where this file really lies, also when it is run through a link.
self="$(readlink -f -- "${BASH_SOURCE[0]}")"
repo="$(cd -- "$(dirname -- "$self")/.." && pwd -P)"
source "$repo/scripts/build-folder.sh"
configurable_path source "$repo" || exit 1
lock_build_folder out/main
# A checkout this user may not write runs what is built, where it is up to date.
if [ "$build_writable" = no ] && ! build_folder_is_current out/main; then
  echo "out/main needs building ($build_stale_reason), but its folder is not writable here ($build_unwritable_reason)" >&2
  exit 1
fi
if [ "$may_build" = yes ]; then
  # The build runs without the lock's descriptor, so nothing it leaves running holds the lock.
  (
    cd "$repo"
    bash scripts/setup.sh >&2
    renew_moved_build_folder out/main
    cmake --preset main >/dev/null
    quiet_build cmake --build --preset main
  ) {build_lock}>&-
  # Shared while the tool runs: other runs go on, the next build waits. The
  # tool keeps the descriptor, and so the lock, until it ends; the child in
  # which it tries loading the plug-in inherits it too, but the tool waits for
  # that child. Converting the lock lets go of it first: a build may slip in
  # between, and this run then waits for it and runs what it built.
  if [ "$build_locked" = yes ] && ! flock -n -s "$build_lock"; then
    echo "waiting for another build of out/main to end" >&2
    flock -s "$build_lock"
  fi
fi
if [ $# -eq 0 ]; then set -- info; fi
exec "$repo/out/main/bin/dtmhost" "$@"
