# Sourced by run: search and replace of `needle` in the seeded tree of make_tree.

"$here/make_tree" --seed "$seed" "$tree"

search_textsweep() { "$textsweep" -rf -s:needle '*.txt'; }
search_textsweep_one() { taskset -c "$one_processor" "$textsweep" -rf -s:needle '*.txt'; }
search_rg() { rg -nF --no-ignore -g '*.txt' needle; }
search_rg_one() { taskset -c "$one_processor" rg -j1 -nF --no-ignore -g '*.txt' needle; }
search_grep() { grep -rFn needle --include='*.txt' .; }
replace_textsweep() { "$textsweep" -rf -s:needle -r:pinned '*.txt'; }
replace_textsweep_one() { taskset -c "$one_processor" "$textsweep" -rf -s:needle -r:pinned '*.txt'; }
replace_sed() { find . -name '*.txt' -exec sed -i 's/needle/pinned/g' {} +; }

found_by_textsweep=$(cd "$tree" && search_textsweep | grep -c '^  line ')
found_by_grep=$(cd "$tree" && grep -rFo needle --include='*.txt' . | wc -l)
found_by_rg=$(cd "$tree" && rg -oF --no-ignore -g '*.txt' needle | wc -l)
require_same_counts "$found_by_textsweep" "$found_by_grep" "$found_by_rg"
require_same_search_on_one
# On one processor textsweep must also change what it does on all of them.
cp -a "$tree" "$work/on_all"
cp -a "$tree" "$work/on_one"
if ! cmp -s <(cd "$work/on_all" && replace_textsweep) <(cd "$work/on_one" && replace_textsweep_one) ||
   ! diff -r "$work/on_all" "$work/on_one" >/dev/null; then
  echo "textsweep replaces otherwise on one processor" >&2
  exit 1
fi
rm -rf "$work/on_all" "$work/on_one"
echo "processors: $processors (one-processor runs on processor $one_processor); load before: $(load)"

# The runs above warmed the cache; sync keeps write-back of the new tree out of the timings.
sync
time_searches search "$tree"

time_replaces
echo "load after: $(load)"
