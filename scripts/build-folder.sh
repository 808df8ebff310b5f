# shellcheck shell=bash
# Usage: source "$repo/scripts/build-folder.sh"   (in a script; run alone, it only answers -h or --help)
# Sourced by run.sh, test.sh and bench/run, which set $repo to the
# repository's real path (pwd -P). It defines build_folder_path,
# build_lock_name, lock_build_folder, build_folder_home, build_folder_moved,
# renew_moved_build_folder, build_folder_is_current, quiet_build and
# configurable_path, each described where it is defined. A function that takes
# a build folder takes it as messages name it: relative to the repository
# (out/<preset>) or absolute.

# Run rather than sourced, it only tells what it is (the comment above): it
# runs nothing of the caller's.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  usage() { awk 'NR > 1 { if (!/^#/) exit; sub(/^# ?/, ""); print }' "$0"; }
  for arg in "$@"; do case "$arg" in -h | --help) usage; exit 0 ;; esac; done
  if [ $# -gt 0 ]; then
    echo "scripts/build-folder.sh: unknown argument: ${1:-\"\"}"
  else
    echo "scripts/build-folder.sh: the other scripts source it; run alone, it does nothing"
  fi >&2
  usage >&2
  exit 2
fi

# The folder's path, and its lock file beside it (so that renewing the folder
# leaves the lock in place): out/main locks out/.main.lock.
build_folder_path() { case "$1" in /*) echo "$1" ;; *) echo "$repo/$1" ;; esac; }
build_lock_name() { echo "$(dirname -- "$1")/.$(basename -- "$1").lock"; }

# lock_build_folder FOLDER [exclusive]: takes the folder's lock, its
# descriptor in $build_lock; says in $may_build whether this run may build,
# in $build_locked whether it holds the lock and in $build_writable whether
# it could open the lock file for writing (where not, the reason is in
# $build_unwritable_reason and the run may not build).
# A build holds the lock exclusive, a running tool shared. A run waits while a
# build is under way; where only tools hold the lock, it builds nothing (they
# use what is built) and runs beside them, so that a run nested in another's
# (reading its output through a pipe, say) never waits for that one to end.
# With "exclusive" it waits for the lock to be its alone (the tests write into
# their build folder). Where the file system refuses locks, the run goes on
# without one. A checkout the caller may not write (another user's, or a
# read-only one) builds nothing: where its lock file can be read, the run
# still waits for a build under way and then holds the lock shared.
lock_build_folder() {
  local status=0 lock why
  lock="$(build_lock_name "$(build_folder_path "$1")")"
  may_build=yes
  build_locked=yes
  build_writable=yes
  build_unwritable_reason=
  # Read and write: a shared lock over NFS needs the file open for reading.
  if ! why="$({ mkdir -p -- "$(dirname -- "$lock")" && : <>"$lock"; } 2>&1)"; then
    may_build=no
    build_writable=no
    build_unwritable_reason="$(build_lock_name "$1"): ${why##*: }"
    # A run that needs the folder alone cannot have it here: it says so at once.
    if [ "${2:-}" = exclusive ] || ! { exec {build_lock}<"$lock"; } 2>/dev/null; then
      build_locked=no
      return 0
    fi
    if ! flock -n -s "$build_lock"; then
      echo "waiting for another build of $1 to end" >&2
      flock -s "$build_lock"
    fi
    return 0
  fi
  exec {build_lock}<>"$lock"
  flock -n "$build_lock" || status=$?
  [ "$status" -eq 0 ] && return 0
  if [ "$status" -ne 1 ]; then
    echo "$(build_lock_name "$1") cannot be locked here: going on without the lock" >&2
    build_locked=no
    return 0
  fi
  if [ "${2:-}" = exclusive ]; then
    echo "waiting for another run of $1 to end" >&2
    flock "$build_lock"
    return 0
  fi
  local waited=no
  if ! flock -n -s "$build_lock"; then
    echo "waiting for another build of $1 to end" >&2
    flock -s "$build_lock"
    waited=yes
  fi
  # Converting a lock lets go of it first: where that fails, another run took
  # it meanwhile, and the shared lock is taken anew.
  if ! flock -n "$build_lock"; then
    flock -s "$build_lock"
    may_build=no
    # After a build it waited for, what it runs is as new as that build; a
    # run that finds nothing to build has nothing to tell.
    [ "$waited" = yes ] || build_folder_is_current "$1" ||
      echo "$1 is in use by another run: not rebuilt" >&2
  fi
}

# build_folder_home FOLDER: the source folder its CMake cache names (empty
# where it names none).
build_folder_home() {
  sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$(build_folder_path "$1")/CMakeCache.txt"
}

# build_folder_moved FOLDER: whether the folder was configured for another
# source folder (a copied or moved checkout, build folder and all). A source
# folder that is gone counts as another one.
build_folder_moved() {
  local home
  [ -f "$(build_folder_path "$1")/CMakeCache.txt" ] || return 1
  home="$(build_folder_home "$1")"
  [ -z "$home" ] || [ "$(cd -- "$home" 2>/dev/null && pwd -P)" != "$repo" ]
}

# renew_moved_build_folder FOLDER: a moved build folder cannot be reused:
# CMake refuses its cache. It is removed, to be built anew.
renew_moved_build_folder() {
  local home
  build_folder_moved "$1" || return 0
  home="$(build_folder_home "$1")"
  echo "$1 was built from ${home:-an unknown folder}, not from here: building it anew" >&2
  rm -rf -- "$(build_folder_path "$1")"
}

# build_folder_is_current FOLDER: whether the Ninja build folder is built from
# these sources and up to date, found by a dry run of its build, which writes
# nothing; where not, $build_stale_reason says why, for the user who cannot
# build it. The commit lookup runs at every build and counts as no change, as
# does what only it remakes (its file's compile and the links after it): a
# change is a step that compiles, or CMake that must run again.
build_folder_is_current() {
  local build steps pending line home
  build="$(build_folder_path "$1")"
  if build_folder_moved "$1"; then
    home="$(build_folder_home "$1")"
    build_stale_reason="it was built from ${home:-an unknown folder}, not from here"
    return 1
  fi
  build_stale_reason="it is not built"
  [ -f "$build/build.ninja" ] || return 1
  build_stale_reason="something changed since it was built"
  # Each step on a line of its own as "[n/m] what", whatever status the caller set.
  steps="$(NINJA_STATUS='[%f/%t] ' ninja -C "$build" -n 2>/dev/null)" || return 1
  pending="$(grep -e '^\[[0-9]*/[0-9]*\] ' <<<"$steps" |
    grep -v -e 'BuildInfo\.cmake"\{0,1\}$' -e ' CMakeFiles/[^ ]*/generated/BuildInfo\.cpp\.o$' -e '\] Linking ')" || true
  [ -z "$pending" ] || return 1
  # A link counts only where what it makes is missing.
  while IFS= read -r line; do
    [ -e "$build/${line##* }" ] || return 1
  done < <(grep -e '^\[[0-9]*/[0-9]*\] Linking ' <<<"$steps" || true)
}

# quiet_build COMMAND...: runs a build, its report on standard error without
# what every build does (the commit lookup's step, Ninja's "no work to do"), so
# that a build with nothing to do says nothing. Steps are shown as "[n/m] what"
# whatever status the caller set, so that the commit lookup's is known.
quiet_build() {
  NINJA_STATUS='[%f/%t] ' "$@" 2>&1 |
    sed -u -e '/^\[[0-9]*\/[0-9]*\] .*BuildInfo\.cmake"\{0,1\}$/d' -e '/^ninja: no work to do\.$/d' >&2
}

# configurable_path WHAT PATH: CMake cannot configure a source or build path
# holding a double quote (it writes the path into CMake code of its own, the
# quote unescaped, and fails at length on reading it back): this says so in
# one line, and fails.
configurable_path() {
  [[ "$2" != *'"'* ]] && return 0
  echo "$2: CMake cannot configure a $1 path holding a double quote" >&2
  return 1
}
