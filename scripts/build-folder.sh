# shellcheck shell=bash
# Sourced by run.sh and test.sh, which set $repo to the repository's real path
# (pwd -P). Each preset builds in out/<preset>.

# lock_build_folder PRESET: takes the preset's lock, exclusive, on a file beside
# its build folder (so that renewing the folder leaves the lock in place) and
# keeps its descriptor in $build_lock. Whoever holds it shared keeps builds of
# the preset away. The lock ends with the last process holding the descriptor.
lock_build_folder() {
  mkdir -p "$repo/out"
  exec {build_lock}>>"$repo/out/.$1.lock"
  if ! flock -n "$build_lock"; then
    echo "waiting for another build or run of out/$1 to end" >&2
    flock "$build_lock"
  fi
}

# renew_moved_build_folder PRESET: a build folder configured for another source
# folder (a copied or moved checkout, build folder and all) cannot be reused:
# CMake refuses its cache. It is removed, to be built anew.
renew_moved_build_folder() {
  local build="$repo/out/$1" home
  [ -f "$build/CMakeCache.txt" ] || return 0
  home="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")"
  # A source folder that is gone counts as another one.
  if [ -z "$home" ] || [ "$(cd -- "$home" 2>/dev/null && pwd -P)" != "$repo" ]; then
    echo "out/$1 was built from ${home:-an unknown folder}, not from here: building it anew" >&2
    rm -rf -- "$build"
  fi
}
