# Sourced by run: search and replace of `needle` in one generated text file of 1 GiB, with the
# peak memory each tool takes.

"$here/make_tree" --seed "$seed" --one-file $((1 << 30)) "$tree"

search_textsweep() { "$textsweep" -s:needle big.txt; }
search_textsweep_one() { taskset -c "$one_processor" "$textsweep" -s:needle big.txt; }
# rg maps a single file into memory unless told not to, which can take it several times as
# long as reading it; the yardstick is its faster way, and the mapped search is timed beside.
search_rg() { rg --no-mmap -nF needle big.txt; }
search_rg_one() { taskset -c "$one_processor" rg --no-mmap -j1 -nF needle big.txt; }
search_rg_mapped() { rg -nF needle big.txt; }
search_grep() { grep -Fn needle big.txt; }
replace_textsweep() { "$textsweep" -s:needle -r:pinned big.txt; }
replace_sed() { sed -i 's/needle/pinned/g' big.txt; }

found_by_textsweep=$(cd "$tree" && search_textsweep | grep -c '^  line ')
found_by_grep=$(cd "$tree" && grep -Fo needle big.txt | wc -l)
found_by_rg=$(cd "$tree" && rg -oF needle big.txt | wc -l)
require_same_counts "$found_by_textsweep" "$found_by_grep" "$found_by_rg"
echo "processors: $processors (one-processor runs on processor $one_processor); load before: $(load)"
cp "$tree/big.txt" "$work/copy.txt"
echo "peak memory (MiB): search textsweep $(peak_mib "$tree" "$textsweep" -s:needle big.txt)," \
  "rg $(peak_mib "$tree" rg --no-mmap -nF needle big.txt), rg with the file mapped" \
  "$(peak_mib "$tree" rg -nF needle big.txt); replace textsweep $(peak_mib "$work" "$textsweep" -s:needle -r:pinned copy.txt)"
rm "$work/copy.txt"

sync
time_searches search "$tree"

time_replaces
echo "load after: $(load)"
