# Sourced by run: search of a common and a rare word in a copy of the machine's own system
# folders, text that nobody here wrote, with the peak memory each tool takes.

# Taken in this order until the copy holds --megabytes; those missing here are passed over.
candidates=(/usr/include /usr/share/doc /usr/lib/python3* /usr/share/perl* /usr/lib/x86_64-linux-gnu/perl*
  /usr/lib/ruby /usr/share/cmake-* /usr/share/javascript /usr/lib/jvm)
mkdir "$tree"
size=0
for folder in "${candidates[@]}"; do
  ((size < megabytes)) || break
  [ -d "$folder" ] || continue
  # Links are copied as links, so the tree has the links the system has.
  mkdir -p "$tree${folder%/*}"
  cp -a "$folder" "$tree${folder%/*}/" || echo "some of $folder could not be copied"
  size=$(du -sm "$tree" | cut -f1)
  echo "copied $folder, $size MB so far"
done
echo "$(find "$tree" -type f | wc -l) files, $(find "$tree" -type l | wc -l) links"

search_textsweep() { "$textsweep" -rf "-s:$word" '*'; }
search_textsweep_one() { taskset -c "$one_processor" "$textsweep" -rf "-s:$word" '*'; }
search_rg() { rg -nF --no-ignore --hidden -- "$word"; }
search_rg_one() { taskset -c "$one_processor" rg -j1 -nF --no-ignore --hidden -- "$word"; }
search_grep() { grep -rFn -- "$word" . 2>/dev/null; }

# The lines each tool finds, as path:line, sorted.
lines_by_textsweep() {
  search_textsweep | awk '
    /^[0-9]+: / { sub(/^[0-9]+: /, ""); file = $0; next }
    /^  line [0-9]+, position [0-9]+$/ { number = $2; sub(/,$/, "", number); print file ":" number }' | sort -u
}
lines_by_rg() {
  rg -nF --no-ignore --hidden --null -- "$word" | tr '\0' '\t' |
    awk -F'\t' '{ split($2, at, ":"); print $1 ":" at[1] }' | sort -u
}
lines_by_grep() {
  grep -rFnZ -- "$word" . 2>/dev/null | tr '\0' '\t' |
    awk -F'\t' '{ sub(/^\.\//, "", $1); split($2, at, ":"); print $1 ":" at[1] }' | sort -u
}

# Why the tools find other lines in a file: textsweep searches the links to files it meets,
# which rg and grep -r pass over, and textsweep refuses a file with a NUL in its first 64 KiB,
# where rg and grep each have rules of their own for files with NUL bytes.
reason() {
  if [ -L "$tree/$1" ]; then
    echo link
  elif [ "$(tr -dc '\0' <"$tree/$1" | head -c1 | wc -c)" = 1 ]; then
    echo binary
  else
    echo unexplained
  fi
}

# Lists the files on which textsweep and the other tool find other lines, with the reason; fails
# on a difference that neither rule explains.
compare_lines() {
  local other=$1 file why
  local -A reasons=()
  while IFS= read -r file; do
    why=$(reason "$file")
    reasons[$why]=$((${reasons[$why]:-0} + 1))
    echo "    $why  $file"
  done < <(comm -3 "$work/textsweep.lines" "$work/$other.lines" | sed 's/^\t//; s/:[0-9]*$//' | sort -u)
  echo "  textsweep and $other find other lines in: ${reasons[link]:-0} links, ${reasons[binary]:-0} binary files," \
    "${reasons[unexplained]:-0} others"
  if [ -n "${reasons[unexplained]:-}" ]; then
    echo "$other finds other lines than textsweep in files that neither links nor NUL bytes explain" >&2
    exit 1
  fi
}

for word in "$common" "$rare"; do
  (cd "$tree" && lines_by_textsweep) >"$work/textsweep.lines"
  (cd "$tree" && lines_by_rg) >"$work/rg.lines"
  (cd "$tree" && lines_by_grep) >"$work/grep.lines"
  echo "$word: lines found by textsweep $(wc -l <"$work/textsweep.lines"), rg $(wc -l <"$work/rg.lines")," \
    "grep $(wc -l <"$work/grep.lines")"
  compare_lines rg
  compare_lines grep
  require_same_search_on_one
done
echo "processors: $processors (one-processor runs on processor $one_processor); load before: $(load)"

for word in "$common" "$rare"; do
  time_searches "$word" "$tree"
  echo "$word peak memory (MiB): textsweep $(peak_mib "$tree" "$textsweep" -rf "-s:$word" '*')," \
    "on 1 processor $(peak_mib "$tree" taskset -c "$one_processor" "$textsweep" -rf "-s:$word" '*')," \
    "rg $(peak_mib "$tree" rg -nF --no-ignore --hidden -- "$word")"
done
echo "load after: $(load)"
