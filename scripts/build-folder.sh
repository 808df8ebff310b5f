# shellcheck shell=bash
# Sourced by run.sh and test.sh, which set $repo to the repository's real path
# (pwd -P). Each preset builds in out/<preset>.

# lock_build_folder PRESET [exclusive]: takes the preset's lock on a file beside its build
# folder (so that renewing the folder leaves the lock in place), its
# descriptor in $build_lock; says in $may_build whether this run may build and
# in $build_locked whether it holds the lock.
# A build holds the lock exclusive, a running tool shared. A run waits while a
# build is under way; where only tools hold the lock, it builds nothing (they
# use what is built) and runs beside them, so that a run nested in another's
# (reading its output through a pipe, say) never waits for that one to end.
# With "exclusive" it waits for the lock to be its alone (the tests write into
# their build folder). Where the file system refuses locks, the run goes on
# without one.
lock_build_folder() {
  local status=0
  mkdir -p "$repo/out"
  # Read and write: a shared lock over NFS needs the file open for reading.
  exec {build_lock}<>"$repo/out/.$1.lock"
  may_build=yes
  build_locked=yes
  flock -n "$build_lock" || status=$?
  [ "$status" -eq 0 ] && return 0
  if [ "$status" -ne 1 ]; then
    echo "out/.$1.lock cannot be locked here: going on without the lock" >&2
    build_locked=no
    return 0
  fi
  if [ "${2:-}" = exclusive ]; then
    echo "waiting for another run of out/$1 to end" >&2
    flock "$build_lock"
    return 0
  fi
  local waited=no
  if ! flock -n -s "$build_lock"; then
    echo "waiting for another build of out/$1 to end" >&2
    flock -s "$build_lock"
    waited=yes
  fi
  # Converting a lock lets go of it first: where that fails, another run took
  # it meanwhile, and the shared lock is taken anew.
  if ! flock -n "$build_lock"; then
    flock -s "$build_lock"
    may_build=no
    # After a build it waited for, what it runs is as new as that build.
    [ "$waited" = yes ] || echo "out/$1 is in use by another run: not rebuilt" >&2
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
