/*
 * Checks the lists, the keyed table and the chains of slots beneath them. A container stores items
 * in numbered slots, while its guide, a chain, decides which slot is free and in what order the
 * used ones are visited. Cursors walk that order and protect the container from changes until they
 * finish. Misuse raises CONTAINER_ERROR, whose text names the message, the type and the operation,
 * so the tests compare whole texts through failure_of.
 */
#include <gtest/gtest.h>

#include "containers/chaining_with_keys.h"
#include "containers/list.h"
#include "containers/table.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs the action and turns a CONTAINER_ERROR into its text. An empty result means that the action
// went through; an exception of another type passes on to the test.
std::string failure_of(auto action) {
    try {
        action();
    } catch (const CONTAINER_ERROR& error) {
        return error.what();
    }
    return "";
}

template <class List>
std::vector<int> items_of(List& list) {
    std::vector<int> items;
    // The loop runs the cursor to its end, so the list is no longer protected when this returns
    // and the caller may change it again.
    for (auto c = list.cursor(); !c.is_finished(); c.forth()) items.push_back(list.item_at(c));
    return items;
}

TEST(Containers, GrowByDoublingAndShrinkAtAQuarter) {
    LIST_<int> list;
    for (int i = 1; i <= 16; ++i) list.put(i);
    EXPECT_EQ(list.capacity(), 16);
    list.put(17);
    EXPECT_EQ(list.capacity(), 32);
    for (int i = 18; i <= 64; ++i) list.put(i);
    EXPECT_EQ(list.capacity(), 64);
    // Capacity halves when the count falls to a quarter of it: 64 holds at 17 items and drops to
    // 32 at 16, then 32 holds at 9 and drops to 16 at 8. It stays at 16 even when the list is
    // empty.
    const struct {
        int remaining, capacity;
    } steps[] = {{17, 64}, {16, 32}, {9, 32}, {8, 16}, {0, 16}};
    int next = 1;
    for (const auto& step : steps) {
        while (list.count() > step.remaining) list.remove(next++);
        EXPECT_EQ(list.capacity(), step.capacity) << step.remaining;
    }
    EXPECT_EQ(list.counterweight(), 0);
}

// A chain is a ring whose wrap the sign marks, over a stock that hands out fresh slots from the
// highest down and a freed slot first.
TEST(Chain, IsARingMarkedBySignOverItsStockOfSlots) {
    CHAIN_ chain(4);
    std::vector<int> slots;
    for (int i = 0; i < 3; ++i) {
        slots.push_back(chain.get_free());
        chain.put(slots.back());
    }
    EXPECT_EQ(slots, (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(chain.free(), 2);
    EXPECT_EQ(chain.first_free(), 1);
    EXPECT_EQ(chain.entrance(), 2);
    EXPECT_EQ(chain.next(4), 3);
    // Slot 2 was linked last and slot 4 first, so the step from 2 to 4 is the wrap and comes back
    // negative. The same wrap backwards gives prev(4) as -2.
    EXPECT_EQ(chain.next(2), -4);
    EXPECT_EQ(chain.prev(4), -2);
    chain.remove(3);
    // Unlinking and returning to the stock are separate steps: remove closes the ring around slot
    // 3, and put_in_stock makes it the next free slot.
    chain.put_in_stock(3);
    EXPECT_EQ(chain.first_free(), 3);
    EXPECT_EQ(chain.next(4), 2);
    EXPECT_EQ(chain.prev(2), 4);
}

template <class Cursor>
concept walks_back = requires(Cursor c) {
    c.last();
    c.back();
};
template <class Guide>
concept links_back = requires(const Guide& guide) { guide.prev(1); };

// A SIMPLE_LIST_ walks forwards only, over a one-way chain that stays a ring whatever slot leaves it.
TEST(SimpleList, WalksForwardsOverAOneWayRing) {
    static_assert(!walks_back<SIMPLE_LIST_<int>::Cursor>);
    static_assert(!links_back<SIMPLE_CHAIN_CORE_>);
    static_assert(walks_back<LIST_<int>::Cursor>);
    const struct {
        std::vector<int> removed;
        std::vector<int> visited;
    } cases[] = {
        {{}, {1, 2, 3, 4, 5, 6}},      {{1}, {2, 3, 4, 5, 6}}, {{3}, {1, 2, 4, 5, 6}},
        {{5}, {1, 2, 3, 4, 6}},        {{1, 5}, {2, 3, 4, 6}}, {{1, 2, 3, 4, 5}, {6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.removed));
        SIMPLE_LIST_<int> list;
        for (int i = 1; i <= 5; ++i) list.put(i);
        for (const int item : c.removed) list.remove(item);
        list.put(6);
        EXPECT_EQ(items_of(list), c.visited);
        const SIMPLE_CHAIN_CORE_& chain = std::as_const(list).guide();
        EXPECT_EQ(list.item_at(list.cursor()), c.visited.front());
        // The entrance is the slot linked last, so it holds 6.
        EXPECT_EQ(list.store()[static_cast<std::size_t>(chain.entrance())], 6);
        // The successor of the last slot is the first slot with its sign turned. With 6 alone in
        // the list, the slot is its own successor, still negative.
        EXPECT_EQ(chain.next(chain.entrance()), -chain.first());
    }
}

// A chain links only the slot the stock just handed out, extends by at least one slot, and
// unlinks only its own slots; a refusal changes nothing.
TEST(Chain, RefusesSlotsItDidNotHandOut) {
    SIMPLE_CHAIN_ simple(4);
    CHAIN_ two_way(4);
    CHAINING_WITH_KEYS_<std::string> keyed(4);
    const int taken = simple.get_free();
    simple.put(taken);
    // The lambdas share the chains above and run in this order. The refused calls try a slot not
    // handed out, a slot already linked, the removal of an unlinked slot, the slot below the one
    // just handed out, and extensions by zero and by a negative number.
    const struct {
        std::function<void()> action;
        const char* text;
    } cases[] = {
        {[&] { simple.put(2); }, "unexpected error at SIMPLE_CHAIN_.put"},
        {[&] { simple.put(taken); }, "unexpected error at SIMPLE_CHAIN_.put"},
        {[&] { simple.remove(3); }, "unexpected error at SIMPLE_CHAIN_.remove"},
        {[&] { two_way.put(two_way.get_free() - 1); }, "unexpected error at CHAIN_.put"},
        {[&] { keyed.extend(0); }, "unexpected error at CHAINING_WITH_KEYS_.extend"},
        {[&] { keyed.extend(-2); }, "unexpected error at CHAINING_WITH_KEYS_.extend"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(failure_of(c.action), c.text);
    }
    EXPECT_EQ(simple.first(), taken);
    // Unlike next, forth does not wrap: it gives 0 after the last slot, just as first gives 0 for
    // an empty chain.
    EXPECT_EQ(simple.forth(taken), 0);
    EXPECT_EQ(two_way.first(), 0);
    EXPECT_EQ(keyed.capacity(), 4);
}

// A table's guide keeps the keys by slot and finds the first equal key in chain order, not in
// slot order: a freed slot that comes back joins the chain at its end.
TEST(ChainingWithKeys, SearchFindsTheFirstEqualKeyInChainOrder) {
    CHAINING_WITH_KEYS_<std::string> guide(8);
    auto put = [&](const std::string& key) {
        const int slot = guide.get_free();
        // The key is stored under the slot before the slot joins the chain, so a search along the
        // chain does not meet a slot without its key.
        guide.put_key(key, slot);
        guide.put(slot);
        return slot;
    };
    const int first_a = put("a");
    const int b = put("b");
    const int second_a = put("a");
    // Taking an entry out needs three calls: unlink the slot, drop its key, then return it to the
    // stock, from which the next put takes it.
    guide.remove(first_a);
    guide.remove_key(first_a);
    guide.put_in_stock(first_a);
    EXPECT_EQ(put("a"), first_a) << "a freed slot is handed out first";
    const struct {
        const char* key;
        int slot;
    } cases[] = {{"a", second_a}, {"b", b}, {"z", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(guide.search(c.key), c.slot);
    }
    // After the reuse the chain runs b, second_a, first_a. Starting one step past second_a
    // therefore finds the other equal key.
    EXPECT_EQ(guide.search_from(guide.forth(second_a), "a"), first_a);
    EXPECT_EQ(guide.get_key(first_a), "a");
}

TEST(Containers, RestructureKeepsTheVisitingOrder) {
    LIST_<int> list;
    for (int i = 1; i <= 10; ++i) list.put(i);
    // Removing 3 and putting it back moves it to the end of the visiting order, so a restructure
    // that copied by slot would be noticed.
    list.remove(3);
    list.put(3);
    list.restructure(40);
    EXPECT_EQ(list.capacity(), 40);
    EXPECT_EQ(items_of(list), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10, 3}));
    // Ten items do not fit into five slots, so the request is refused.
    EXPECT_EQ(failure_of([&] { list.restructure(5); }), "unexpected error at LIST_ [INTEGER].restructure");
}

TEST(Containers, FailuresNameTheMessageTypeAndOperation) {
    // With true the containers refuse duplicates: equal items in the list, equal keys in the
    // table.
    SIMPLE_LIST_<std::string> unique(true);
    unique.put("a");
    TABLE_<int, std::string> keys(true);
    keys.put(1, "k");
    const struct {
        std::function<void()> action;
        const char* text;
    } cases[] = {
        {[&] { unique.put("a"); }, "item duplication at SIMPLE_LIST_ [STRING].put"},
        {[&] { unique.remove("b"); }, "item is not found at SIMPLE_LIST_ [STRING].remove"},
        {[&] { unique.remove_all("b"); }, "item is not found at SIMPLE_LIST_ [STRING].remove_all"},
        {[&] { keys.put(2, "k"); }, "key duplucation at TABLE_ [INTEGER, STRING].put"},
        {[&] { keys.remove(2, "k"); }, "key is not found at TABLE_ [INTEGER, STRING].remove"},
        {[&] { keys.remove_all("x"); }, "key is not found at TABLE_ [INTEGER, STRING].remove_all"},
        {[&] { unique.extend(8); }, "unexpected error at SIMPLE_LIST_ [STRING].extend"},
    };
    for (const auto& c : cases) EXPECT_EQ(failure_of(c.action), c.text);
}

// The location of a failure: the type, another object's type in parentheses, the operation, and
// "???" for a name that is missing.
TEST(Containers, FailureLocationsStandInForMissingNames) {
    const struct {
        const char* type;
        const char* other;
        const char* operation;
        const char* text;
    } cases[] = {
        {"LIST_ [INTEGER]", "TABLE_", "merge", "unexpected error at LIST_ [INTEGER](TABLE_).merge"},
        {"", "", "put", "unexpected error at ???.put"},
        {"TABLE_", "", "", "unexpected error at TABLE_.???"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(failure_of([&] { SIMPLE_CONTAINER_::errhlg().stop(c.type, c.other, c.operation, 3); }), c.text);
    }
    // The using declaration makes halt callable from the test, so the list itself supplies its
    // type name for the text.
    struct Halting : LIST_<int> {
        using LIST_::halt;
    } list;
    EXPECT_EQ(failure_of([&] { list.halt("TABLE_", SIMPLE_CONTAINER_::f_merge); }),
              "unexpected error at LIST_ [INTEGER](TABLE_).merge");
}

// A container moves the cursors that walk it, knows them, and refuses to move a finished one.
TEST(Containers, ContainersMoveTheCursorsThatWalkThem) {
    LIST_<int> list;
    for (int i = 1; i <= 3; ++i) list.put(i);
    const LIST_<int> other;
    LIST_<int>::Cursor c(list);
    // A new cursor made from a list stands on no item until first places it, so the list does not
    // count it yet.
    EXPECT_FALSE(list.is_inside(c));
    list.first(c);
    EXPECT_TRUE(list.is_inside(c));
    EXPECT_FALSE(other.is_inside(c));
    EXPECT_EQ(list.cs_counter(), 1);
    list.last(c);
    list.back(c);
    EXPECT_EQ(list.item_at(c), 2);
    EXPECT_EQ(list.store()[static_cast<std::size_t>(c.position())], 2);
    list.forth(c);
    list.forth(c);
    // From item 2 the first forth reaches 3 and the second leaves the list. Leaving ends the walk,
    // which brings cs_counter back to 0.
    EXPECT_TRUE(c.is_finished());
    EXPECT_EQ(list.cs_counter(), 0);
    EXPECT_EQ(failure_of([&] { list.back(c); }), "cursor is out of range at LIST_ [INTEGER](CURSOR_).back");

    SIMPLE_CURSOR_<LIST_<int>> forwards(list);
    forwards.first();
    EXPECT_EQ(forwards.position(), list.first_slot());
    for (int n = 0; n < 3; ++n) forwards.forth();
    EXPECT_EQ(failure_of([&] { forwards.forth(); }), "cursor is out of range at LIST_ [INTEGER](SIMPLE_CURSOR_).forth");
}

TEST(Containers, WalkingCursorProtectsItsContainer) {
    LIST_<int> list;
    list.put(1);
    list.put(2);
    {
        // cursor() returns a cursor already on the first item, so protection starts here, without
        // a call to first.
        auto c = list.cursor();
        EXPECT_EQ(failure_of([&] { list.put(3); }), "container is protected at LIST_ [INTEGER].put");
        EXPECT_EQ(failure_of([&] { list.remove(1); }), "container is protected at LIST_ [INTEGER].remove");
        EXPECT_EQ(failure_of([&] { list.wipe_out(); }), "container is protected at LIST_ [INTEGER].wipe_out");
        c.forth();
        c.forth();
        EXPECT_TRUE(c.is_finished());
        // The cursor still exists but has finished, and that is enough to lift the protection.
        list.put(3);
        EXPECT_EQ(failure_of([&] { c.forth(); }), "cursor is out of range at LIST_ [INTEGER](CURSOR_).forth");
    }
    auto back = list.cursor();
    back.last();
    EXPECT_EQ(list.item_at(back), 3);
    back.back();
    EXPECT_EQ(list.item_at(back), 2);
}

TEST(Containers, ManualAllocationFixesTheCapacity) {
    TABLE_<int, std::string> table;
    table.allocate_manually(20);
    for (int i = 0; i < 20; ++i) table.put(i, "k" + std::to_string(i));
    // With manual allocation the table does not grow, so the entry after the twentieth is refused.
    EXPECT_EQ(failure_of([&] { table.put(20, "x"); }), "container is full at TABLE_ [INTEGER, STRING].put");
    TABLE_<int, std::string> six;
    for (int i = 0; i < 6; ++i) six.put(i, "k");
    // Six entries would not fit into five slots; the request is refused rather than dropping one.
    EXPECT_EQ(failure_of([&] { six.allocate_manually(5); }),
              "possible loss of data at TABLE_ [INTEGER, STRING].allocate");
    table.allocate_automatically();
    table.put(20, "x");
    // Growth starts from the capacity set by hand, so 20 doubles to 40.
    EXPECT_EQ(table.capacity(), 40);
}

TEST(Containers, TableKeepsSeveralEntriesUnderOneKey) {
    TABLE_<int, std::string> table;
    table.put(1, "a");
    table.put(2, "b");
    table.put(3, "a");
    EXPECT_EQ(table.count_of("a"), 2);
    SIMPLE_LIST_<int> items = table.items_at_key("a");
    EXPECT_EQ(items_of(items), (std::vector<int>{1, 3}));
    // search leaves its result in the table, to be read through found and found_item; of the equal
    // keys it stops at the entry put first.
    table.search("a");
    EXPECT_TRUE(table.found());
    EXPECT_EQ(table.found_item(), 1);
    {
        // The block ends this cursor before remove_all below, which changes the table and so needs
        // it unprotected.
        auto at = table.cursor_at(3, "a");
        ASSERT_TRUE(at);
        EXPECT_EQ(table.key_at(*at), "a");
        EXPECT_TRUE(table.is_protected());
        EXPECT_FALSE(table.cursor_at(9, "a"));
    }
    table.remove_all("a");
    EXPECT_EQ(table.count(), 1);
    EXPECT_FALSE(table.has_key("a"));
    TABLE_<int, std::string> other;
    other.put(7, "c");
    table.merge(other);
    EXPECT_EQ(table.count_of("c"), 1);
}

TEST(Containers, WipeOutEmptiesAndResetsTheCapacity) {
    LIST_<int> list;
    for (int i = 0; i < 40; ++i) list.put(i % 3);
    list.remove_all(0);
    EXPECT_FALSE(list.has_item(0));
    // Of the numbers 0 to 39, the fourteen from 0 to 39 in steps of 3 leave remainder 0, so 40 -
    // 14 = 26 items remain.
    EXPECT_EQ(list.count(), 26);
    list.wipe_out();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.capacity(), 16);
}

}  // namespace
