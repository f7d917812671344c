/*
 * Tests the sorted containers and the trees that order them. Most tests put entries, take some
 * away, and compare what a cursor visits with an expected sequence; entries_of and
 * entries_backwards collect that sequence, and failure_of turns a container failure into its text.
 * Others look inside the tree, where the first entry of a key is a node and later equal ones hang
 * in its chain, and check that the red-black rules survive. Slots are numbered from 1, and 0 means
 * that there is none.
 */
#include <gtest/gtest.h>

#include "containers/keyed_order.h"
#include "containers/numbered_sorted_table.h"
#include "containers/sorted_list.h"
#include "containers/sorted_table.h"

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, int>>;

template <class Table>
auto entries_of(Table& table) {
    using Cursor = typename Table::Cursor;
    // The element types come from what the table returns, with references removed, so the pairs
    // own their values and stay valid after the table changes. declval is only used inside
    // decltype; no cursor is made there.
    std::vector<std::pair<std::decay_t<decltype(table.item_at(std::declval<Cursor>()))>,
                          std::decay_t<decltype(table.key_at(std::declval<Cursor>()))>>>
        entries;
    for (auto c = table.cursor(); !c.is_finished(); c.forth()) entries.emplace_back(table.item_at(c), table.key_at(c));
    return entries;
}

template <class Table>
Entries entries_backwards(Table& table) {
    Entries entries;
    auto c = table.cursor();
    // A new cursor stands on the first entry, so it has to be moved to the last one before walking
    // back.
    for (c.last(); !c.is_finished(); c.back()) entries.emplace_back(table.item_at(c), table.key_at(c));
    return entries;
}

// Returns an empty text when nothing is thrown, so comparing with an expected message also fails
// if the action succeeds. Exceptions of other types pass through.
std::string failure_of(auto action) {
    try {
        action();
    } catch (const CONTAINER_ERROR& error) {
        return error.what();
    }
    return "";
}

bool balanced(const SIMPLE_ORDER_& tree, int count) {
    // A red-black tree of n nodes is at most 2 * log2(n + 1) high: for 1000 keys about 19.9, so 19
    // levels. Where equal keys are chained, count exceeds the number of nodes and the limit is
    // only looser.
    return tree.keeps_red_black_rules() && tree.height() <= 2 * std::log2(count + 1);
}

TEST(SortedTable, VisitsKeysInAscendingOrderAndEqualKeysOldestFirst) {
    SORTED_TABLE_<std::string, int> table;
    // Key 3 is put three times, as c, x and y, with other keys between, so the order of equal keys
    // cannot come from neighbouring puts.
    for (const auto& [item, key] : Entries{{"e", 5}, {"c", 3}, {"h", 8}, {"a", 1}, {"x", 3}, {"y", 3}}) {
        table.put(item, key);
    }
    EXPECT_EQ(entries_of(table), (Entries{{"a", 1}, {"c", 3}, {"x", 3}, {"y", 3}, {"e", 5}, {"h", 8}}));
    EXPECT_EQ(entries_backwards(table), (Entries{{"h", 8}, {"e", 5}, {"y", 3}, {"x", 3}, {"c", 3}, {"a", 1}}));
    EXPECT_EQ(table.last_key_head(), 8);
    EXPECT_EQ(table.count_of(3), 3);
    table.remove("c", 3);
    EXPECT_EQ(entries_of(table), (Entries{{"a", 1}, {"x", 3}, {"y", 3}, {"e", 5}, {"h", 8}}));
    table.search(3);
    // With c removed, the search finds x, now the oldest entry of key 3.
    EXPECT_EQ(table.found_item(), "x");
    // Five keys for four different values: equal keys are counted separately.
    EXPECT_EQ(table.current_keys().count(), 5);
}

TEST(SortedTable, CursorsBeforeAndAfterAKeyStandOnItsNeighbours) {
    SORTED_TABLE_<std::string, int> table;
    for (const auto& [item, key] : Entries{{"e", 5}, {"c", 3}, {"h", 8}, {"a", 1}, {"d", 3}}) table.put(item, key);
    // Key 3 holds c and then d. Before 4 therefore stands the newer one, d, and after 1 the older
    // one, c, while before and after 3 skip both. An empty text means that no cursor is returned.
    const struct {
        int key;
        const char* before;
        const char* after;
    } cases[] = {{4, "d", "e"}, {3, "a", "e"}, {1, "", "c"}, {0, "", "a"}, {8, "e", ""}, {9, "h", ""}};
    for (const auto& c : cases) {
        auto before = table.cursor_before(c.key);
        EXPECT_EQ(before ? table.item_at(*before) : "", c.before) << c.key;
        // The table is protected while a cursor on it lives, and a search that returns no cursor
        // leaves it unprotected.
        EXPECT_EQ(table.is_protected(), before.has_value()) << c.key;
        // Released here so that the protection seen in the next round comes from that round's
        // cursor alone.
        before.reset();
        auto after = table.cursor_after(c.key);
        EXPECT_EQ(after ? table.item_at(*after) : "", c.after) << c.key;
    }
    EXPECT_FALSE(table.is_protected());
}

TEST(SortedTable, UniqueKeysAreRefusedWithTheTableName) {
    SORTED_TABLE_<std::string, int> table(true);
    table.put("a", 3);
    // The messages are compared letter for letter, so this text must match the container's
    // spelling.
    EXPECT_EQ(failure_of([&] { table.put("b", 3); }), "key duplucation at SORTED_TABLE_ [STRING, INTEGER].put");
    // Key 3 is in the table but under item a: remove needs both the item and the key to match.
    EXPECT_EQ(failure_of([&] { table.remove("b", 3); }), "key is not found at SORTED_TABLE_ [STRING, INTEGER].remove");
    SORTED_LIST_<int> list(true);
    list.put(1);
    EXPECT_EQ(failure_of([&] { list.put(1); }), "item duplication at SORTED_LIST_ [INTEGER].put");
}

TEST(SortedList, KeepsEqualItemsTogetherAcrossGrowth) {
    SORTED_LIST_<int> list;
    // 37 and 50 have no common factor, so 100 steps give each value from 0 to 49 exactly twice.
    for (int i = 0; i < 100; ++i) list.put((i * 37) % 50);
    EXPECT_EQ(list.capacity(), 128);
    EXPECT_TRUE(list.has_item(49));
    list.remove_all(49);
    EXPECT_FALSE(list.has_item(49));
    // Takes one copy each of 0 to 44. With both 49s gone, 45 single values and four pairs remain,
    // 53 items.
    for (int i = 0; i < 45; ++i) list.remove(i);
    std::vector<int> items;
    for (auto c = list.cursor(); !c.is_finished(); c.forth()) items.push_back(list.item_at(c));
    EXPECT_EQ(items, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                       22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,
                                       42, 43, 44, 45, 45, 46, 46, 47, 47, 48, 48}));
    // The 53 items left do not make the list give up capacity.
    EXPECT_EQ(list.capacity(), 128);
    EXPECT_TRUE(balanced(list.tree(), list.count()));
}

// The tree reads a sorted list's items from the list's store, so a moved list must lead it to
// the store that moved with it.
TEST(SortedList, OrdersItsItemsAfterAMove) {
    for (const bool unique : {true, false}) {
        SCOPED_TRACE(unique);
        SORTED_LIST_<std::string> list(unique);
        for (const char* item : {"m", "c", "x"}) list.put(item);
        SORTED_LIST_<std::string> moved(std::move(list));
        // Each put compares the new item with those moved over, so a tree still reading the old
        // list's store would misplace them.
        for (const char* item : {"a", "p", "d"}) moved.put(item);
        moved.remove("m");
        std::string items;
        for (auto c = moved.cursor(); !c.is_finished(); c.forth()) items += moved.item_at(c);
        EXPECT_EQ(items, "acdpx");
        EXPECT_TRUE(moved.has_item("p"));
        EXPECT_TRUE(balanced(moved.tree(), moved.count()));
    }
}

TEST(SortedTable, StaysBalancedAfterAscendingKeys) {
    SORTED_TABLE_<int, int> table(true);
    // Ascending keys are the worst case for a tree that does not rebalance: it would become a
    // chain 1000 levels deep.
    for (int key = 1; key <= 1000; ++key) table.put(key, key);
    EXPECT_TRUE(balanced(table.tree(), 1000));
}

// Random puts and removals, checked against std::multimap, which also keeps equal keys in
// insertion order.
TEST(SortedTable, MatchesAMultimapUnderRandomPutsAndRemovals) {
    // The fixed seed makes every run take the same steps.
    std::mt19937 random(7);
    SORTED_TABLE_<std::string, int> table;
    std::multimap<int, std::string> model;
    for (int step = 0; step < 4000; ++step) {
        // Only 60 keys for 4000 steps, so long chains of equal keys build up.
        const int key = static_cast<int>(random() % 60);
        // About two steps in three put an entry, so the table grows while removals go on. An empty
        // model always gets a put, and a removal whose key is absent does nothing.
        if (random() % 3 != 0 || model.empty()) {
            // The step number makes each item unique, so the table and the model remove the same
            // entry among equal keys.
            const std::string item = std::to_string(step);
            table.put(item, key);
            model.emplace(key, item);
        } else if (auto found = model.find(key); found != model.end()) {
            auto victim = std::next(found, static_cast<long>(random() % model.count(key)));
            // The table goes first, because the item passed to it lives in the model's entry that
            // the next line erases.
            table.remove(victim->second, key);
            model.erase(victim);
        }
        // Comparing everything is costly, so it is done every 97 steps and once more after the
        // last step, 3999.
        if (step % 97 == 0 || step == 3999) {
            Entries expected;
            for (const auto& [k, item] : model) expected.emplace_back(item, k);
            ASSERT_EQ(entries_of(table), expected) << step;
            ASSERT_TRUE(balanced(table.tree(), table.count())) << step;
        }
    }
}

// The tree's links show its shape; an entry of an equal key hangs in the key's chain and is no
// tree node.
TEST(SortedTable, TheTreeShowsItsNodesAndChains) {
    SORTED_TABLE_<char, int> table;
    for (const auto& [item, key] : std::vector<std::pair<char, int>>{{'e', 5}, {'c', 3}, {'h', 8}, {'a', 1}, {'d', 3}}) {
        table.put(item, key);
    }
    // Casting to a reference throws if the table did not choose the tree with chains.
    const auto& tree = dynamic_cast<const ORDER_&>(table.tree());
    const int three = table.find_first(3);
    const int chained = table.find_next(3, three);
    EXPECT_EQ(table.get_key(chained), 3);
    EXPECT_EQ(tree.chain_count(), 1);
    // True for the chained entry and false for the tree node itself.
    EXPECT_TRUE(tree.internal_node(chained));
    EXPECT_FALSE(tree.internal_node(three));
    // A chained entry has parent 0, and so has the root further down, so a parent of 0 alone does
    // not mark the root.
    EXPECT_EQ(tree.get_parent(chained), 0);
    EXPECT_EQ(failure_of([&] { tree.tree_forth(chained); }), "unexpected error at ORDER_.tree_forth");
    EXPECT_EQ(failure_of([&] { tree.tree_back(chained); }), "unexpected error at ORDER_.tree_back");
    EXPECT_EQ(tree.tree_forth(three), table.find_first(5)) << "the chain is not walked";
    EXPECT_EQ(tree.tree_back(three), table.find_first(1));
    EXPECT_EQ(tree.tree_last(), table.find_first(8));
    EXPECT_EQ(tree.subtree_leaf(true, tree.root()), table.find_first(1));
    // With false the step goes to the lower neighbour, here from 5 to 3.
    EXPECT_EQ(tree.next_node(false, table.find_first(5)), three);
    EXPECT_FALSE(tree.color(tree.root()));
    EXPECT_EQ(tree.get_parent(tree.root()), 0);
    for (const int key : {1, 3, 5, 8}) {
        const int node = table.find_first(key);
        const int parent = tree.get_parent(node);
        // The root has no parent and is skipped; for the other nodes the parent's left or right
        // link must lead back to the node.
        if (parent) {
            EXPECT_TRUE(tree.left(parent) == node || tree.right(parent) == node) << key;
        }
    }
    table.remove('c', 3);
    EXPECT_EQ(tree.chain_count(), 0) << "the chained entry took the node's place";
    EXPECT_FALSE(tree.internal_node(table.find_first(3)));
}

// A tree made for unique keys has no chains: an equal key that reaches it fails with code 3.
TEST(SimpleOrder, RefusesADuplicateKey) {
    SIMPLE_ORDER_WITH_KEYS_<int> tree(4);
    // The key has to be in its slot before the slot is put, because the tree orders slots by the
    // keys stored in them.
    auto put = [&](int key) {
        const int slot = tree.get_free();
        tree.put_key(key, slot);
        tree.put(slot);
        return slot;
    };
    const int five = put(5);
    const int three = put(3);
    EXPECT_EQ(failure_of([&] { put(5); }), "unexpected error at SIMPLE_ORDER_.duplicate");
    // The refused put leaves the first 5 in place and reachable.
    EXPECT_EQ(tree.search(5), five);
    EXPECT_EQ(tree.first(), three);
    EXPECT_EQ(tree.forth(three), five);
    EXPECT_EQ(tree.forth(five), 0);
}

// A sorted container made with unique keys or items takes the tree without chains; one made
// without takes the tree that chains equal keys.
TEST(SortedContainers, ChooseTheTreeByUniqueness) {
    for (const bool unique : {true, false}) {
        SCOPED_TRACE(unique);
        const SORTED_TABLE_<std::string, int> table(unique);
        const SORTED_LIST_<int> list(unique);
        // A null result means a tree without chains, which is expected exactly when unique is
        // true.
        EXPECT_EQ(dynamic_cast<const ORDER_*>(&table.tree()) == nullptr, unique);
        EXPECT_EQ(dynamic_cast<const ORDER_*>(&list.tree()) == nullptr, unique);
        EXPECT_EQ(table.tree().type_name(), unique ? "SIMPLE_ORDER_" : "ORDER_");
    }
}

// Equal keys hang in a chain of the key's node, visited after it in insertion order both ways;
// whatever leaves, the chains and the tree stay whole.
TEST(Order, ChainsOfEqualKeysKeepInsertionOrder) {
    // chain_count is the number of entries left minus the number of different keys. In the
    // rotation case 11 entries over 7 keys remain, which gives 4.
    const struct {
        const char* name;
        Entries puts;
        Entries removed;
        const char* visited;
        int chain_count;
    } cases[] = {
        {"a chain on the root", {{"a", 5}, {"b", 5}, {"c", 5}}, {}, "a b c", 2},
        {"the node goes: its oldest chained entry takes its place",
         {{"a", 5}, {"x", 3}, {"y", 8}, {"b", 5}, {"c", 5}}, {{"a", 5}}, "x b c y", 1},
        {"the first chained entry goes", {{"a", 5}, {"x", 3}, {"b", 5}, {"c", 5}}, {{"b", 5}}, "x a c", 1},
        {"the last chained entry goes", {{"a", 5}, {"x", 3}, {"b", 5}, {"c", 5}}, {{"c", 5}}, "x a b", 1},
        {"a middle chained entry goes", {{"a", 5}, {"b", 5}, {"c", 5}, {"d", 5}}, {{"c", 5}}, "a b d", 2},
        {"the only chained entry goes", {{"a", 5}, {"b", 5}, {"x", 9}}, {{"b", 5}}, "a x", 0},
        {"the node and its whole chain go", {{"a", 5}, {"b", 5}, {"x", 9}}, {{"a", 5}, {"b", 5}}, "x", 0},
        {"a successor with a chain moves into a removed node's place",
         {{"d", 4}, {"b", 2}, {"f", 6}, {"a", 1}, {"c", 3}, {"e", 5}, {"g", 7}, {"e2", 5}, {"e3", 5}},
         {{"d", 4}},
         "a b c e e2 e3 f g",
         2},
        {"rotations carry the chains of their nodes",
         {{"1", 1}, {"1b", 1}, {"2", 2}, {"2b", 2}, {"3", 3}, {"3b", 3}, {"4", 4}, {"4b", 4}, {"5", 5}, {"5b", 5},
          {"6", 6}, {"6b", 6}, {"7", 7}, {"7b", 7}},
         {{"4", 4}, {"2b", 2}, {"6", 6}},
         "1 1b 2 3 3b 4b 5 5b 6b 7 7b",
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SORTED_TABLE_<std::string, int> table;
        for (const auto& [item, key] : c.puts) table.put(item, key);
        for (const auto& [item, key] : c.removed) table.remove(item, key);
        std::string forwards;
        for (const auto& [item, key] : entries_of(table)) forwards += (forwards.empty() ? "" : " ") + item;
        std::string backwards;
        // Each item is added in front, so a correct backward walk builds the text in ascending
        // order and one expected text serves both directions.
        for (const auto& [item, key] : entries_backwards(table)) backwards = item + (backwards.empty() ? "" : " ") + backwards;
        EXPECT_EQ(forwards, c.visited);
        EXPECT_EQ(backwards, c.visited);
        const auto& tree = dynamic_cast<const ORDER_&>(table.tree());
        EXPECT_EQ(tree.chain_count(), c.chain_count);
        EXPECT_TRUE(tree.keeps_red_black_rules());
    }
}

TEST(NumberedSortedTable, NumbersInPutOrderAndRenumbersAfterRemoval) {
    NUMBERED_SORTED_TABLE<int, std::string> table;
    // The letters run backwards while the numbers rise, so key order differs from put order: 1
    // gives "n1", 14 gives "a14" and 40 gives "a40".
    for (int i = 1; i <= 40; ++i) table.put(i, std::string(1, static_cast<char>('a' + (40 - i) % 26)) + std::to_string(i));
    EXPECT_EQ(table.key_no(1), "n1");
    EXPECT_EQ(table.item_no(2), 2);
    EXPECT_EQ(entries_of(table).front().second, "a14");
    // Each removal moves the remaining entries down by one number, so number 1 is always the entry
    // put as i. Items 31 to 40 are left.
    for (int i = 1; i <= 30; ++i) table.remove(i, table.key_no(1));
    EXPECT_EQ(table.capacity(), 32);
    EXPECT_EQ(table.count(), 10);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(table.item_no(n), 30 + n) << n;
    // Replaces the item at number 1 and keeps its key, which is "j31" because (40 - 31) % 26 is 9,
    // the letter j.
    table.put_no(99, 1);
    EXPECT_EQ(table.item("j31"), 99);
    EXPECT_FALSE(table.item("zz"));
    NUMBERED_SORTED_TABLE<int, std::string> copy;
    copy.merge_in_order(table);
    // The copy takes over the numbering, not just the sorted order.
    EXPECT_EQ(copy.key_no(10), table.key_no(10));
    EXPECT_EQ(table.karray().front(), table.key_no(1));
    EXPECT_EQ(table.narray().size(), 10u);
    table.wipe_out();
    EXPECT_TRUE(table.empty());
    table.put(1, "c");
    // Numbering starts again at 1 after wipe_out.
    EXPECT_EQ(table.key_no(1), "c");
    EXPECT_EQ(table.karray(), std::vector<std::string>{"c"});
}

// The key may be the table's own copy, which the first removal takes away.
TEST(NumberedSortedTable, RemovesAllUnderAKeyItHandsOut) {
    NUMBERED_SORTED_TABLE<int, std::string> table;
    // The pairs are read the other way round here: the text is the table's key and the number its
    // item.
    for (const auto& [item, key] : Entries{{"b", 1}, {"a", 2}, {"b", 3}, {"c", 4}}) table.put(key, item);
    table.remove_all(table.key_no(1));
    // Items 1 and 3, both under "b", are gone, and the rest move up to numbers 1 and 2.
    EXPECT_EQ(entries_of(table), (std::vector<std::pair<int, std::string>>{{2, "a"}, {4, "c"}}));
    EXPECT_EQ(table.key_no(1), "a");
    EXPECT_EQ(table.key_no(2), "c");
}

}  // namespace
