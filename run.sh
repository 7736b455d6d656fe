#!/usr/bin/env bash
# Installs what is missing, builds, and starts a program on its content:
#   ./run.sh [eddyworks|gaugeline|gravelon|siftwell] [program arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
program=${1:-eddyworks}
[ $# -gt 0 ] && shift
case "$program" in
  eddyworks) folder=Eddyworks ;;
  gaugeline) folder=Gaugeline ;;
  gravelon) folder=Gravelon ;;
  siftwell) folder=Siftwell ;;
  *) echo "usage: $0 [eddyworks|gaugeline|gravelon|siftwell] [args...]" >&2; exit 2 ;;
esac
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
exec "$root/build/programs/$folder/$program" "$@"
