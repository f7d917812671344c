#!/bin/sh
# usage: exported_names.sh <shared library> <file listing one name a line>
# Fails unless the library's dynamic symbol table defines exactly the listed names.
set -eu
library=$1
names=$2

if ! command -v nm >/dev/null 2>&1; then
  echo "FAIL: nm not found" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Version nodes show as name@VERSION; only the name counts.
nm -D --defined-only "$library" >"$work/nm" || { echo "FAIL: nm cannot read $library" >&2; exit 1; }
awk 'NF { sub(/@.*/, "", $NF); print $NF }' "$work/nm" | LC_ALL=C sort >"$work/exported"
tr -d '\r' <"$names" | sed -e 's/[[:space:]]*$//' -e '/^$/d' | LC_ALL=C sort >"$work/listed"

if ! cmp -s "$work/listed" "$work/exported"; then
  echo "FAIL: $library does not export exactly the names of $names" >&2
  LC_ALL=C comm -23 "$work/listed" "$work/exported" | sed 's/^/  listed, not exported: /' >&2
  LC_ALL=C comm -13 "$work/listed" "$work/exported" | sed 's/^/  exported, not listed: /' >&2
  exit 1
fi
echo "$(wc -l <"$work/listed") names exported, exactly as listed"
