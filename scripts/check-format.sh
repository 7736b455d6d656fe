#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what .clang-format makes
# of it, and names the files. `scripts/check-format.sh --fix` formats them.
# Fails too on an include of our own code that does not name its folder from
# the repository root (Qt's generated "<unit>.moc" files excepted).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
format=$(command -v clang-format-14 || command -v clang-format)
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  "$format" -i "${files[@]}"
  exit 0
fi
bare=$(git grep -nE '^\s*#\s*include\s+"[^/"]+"' -- '*.cpp' '*.h' | grep -vE '"[^"]+\.moc"' || true)
if [ -n "$bare" ]; then
  echo "Includes without their folder (write them from the repository root):"
  echo "$bare"
  exit 1
fi
unformatted=()
for file in "${files[@]}"; do
  "$format" --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "Not formatted by .clang-format (run scripts/check-format.sh --fix):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "Formatting: all ${#files[@]} C++ files as .clang-format makes them."
