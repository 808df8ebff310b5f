#!/usr/bin/env bash
# Usage: scripts/readme-commands.sh
# Runs every command of README.md that builds or uses the main job, as
# written, from the repository's folder: each code line or code span that
# starts with bash, cd or cmake and names scripts/run.sh or out/main. Each
# runs in a shell of its own with pipefail, so that one piped into
# python3 -m json.tool fails when the command fails or its JSON is not valid.
# HOME is a temporary folder (~/.local is written there), and no XDG folder
# and no DTM_ setting is set. Fails naming the first command that fails, or when it finds none.
set -euo pipefail
self="$(readlink -f -- "${BASH_SOURCE[0]}")"
# The comment above is the usage that -h and --help print.
usage() { awk 'NR > 1 { if (!/^#/) exit; sub(/^# ?/, ""); print }' "$self"; }
for arg in "$@"; do case "$arg" in -h | --help) usage; exit 0 ;; esac; done
if [ $# -gt 0 ]; then
  { echo "scripts/readme-commands.sh: unknown argument: ${1:-\"\"}"; usage; } >&2
  exit 2
fi
repo="$(cd -- "$(dirname -- "$self")/.." && pwd -P)"
cd "$repo"
# Code spans may run on over a line break (read as a space); an indented line
# is code of its own.
mapfile -t commands < <(python3 - README.md <<'PY'
import re, sys
seen = set()
for block in re.split(r"\n[ \t]*\n", open(sys.argv[1], encoding="utf-8").read()):
    lines = block.strip("\n").split("\n")
    if all(line.startswith("    ") for line in lines):
        code = [line[4:] for line in lines]
    else:
        code = re.findall(r"`([^`]+)`", " ".join(line.strip() for line in lines))
    for command in code:
        command = command.strip()
        if re.match(r"(bash|cd|cmake) ", command) and re.search(r"scripts/run\.sh|out/main", command):
            if command not in seen:
                seen.add(command)
                print(command)
PY
)
if [ ${#commands[@]} -eq 0 ]; then
  echo "README.md: no command that runs scripts/run.sh found" >&2
  exit 1
fi
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
# The caller's DTM_ settings would change what a command does.
unset_dtm=()
for name in $(compgen -e | grep '^DTM_' || true); do unset_dtm+=(-u "$name"); done
for command in "${commands[@]}"; do
  echo "README: $command" >&2
  if ! env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME \
      "${unset_dtm[@]}" HOME="$home" \
      bash -o pipefail -c "$command" </dev/null >/dev/null; then
    echo "README.md: this command failed: $command" >&2
    exit 1
  fi
done
