/*
 * Checks an array of element pointers that is kept in ascending key order and indexed from 1, with
 * int keys through Entry and byte-view keys through Named. Each element type comes with a key type
 * that tells the array how to read and change the key. In most tests the pool owns the elements
 * and the array only refers to them; tests of deleting operations hand over unowned elements and
 * finish with DeleteAll. Find's sign tells a hit from a miss, and the death tests at the end pin
 * down which calls abort.
 */
#include "Srt_Arr.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Mstring.h"

namespace {

using classlib::SortedArray;
using classlib::String;

// Counts its own deletion so that tests see which operations delete.
struct Entry {
    int key;
    // Null means the deletion goes uncounted; otherwise the counter must outlive the entry.
    int* deletions = nullptr;
    ~Entry() {
        if (deletions) ++*deletions;
    }
};

struct EntryKey {
    using Key = int;
    static Key key_of(const Entry& entry) { return entry.key; }
    // Writes the key without moving the element, so a held element must change its key through
    // ChangeKey or the order breaks.
    static void set_key(Entry& entry, const Key& key) { entry.key = key; }
};

using Entries = SortedArray<Entry, EntryKey>;

// String has no comparison operators, so the key is its byte view.
struct Named {
    String name;
};

struct NameKey {
    using Key = std::string_view;
    static Key key_of(const Named& named) { return named.name.View(); }
    // Passes the length along because a string_view need not end in a terminator.
    static void set_key(Named& named, const Key& key) { named.name = String(key.data(), key.size()); }
};

std::vector<int> keys_of(const Entries& entries) {
    std::vector<int> keys;
    for (int32_t i = 1; i <= entries.Count(); ++i) keys.push_back(entries.Item(i)->key);
    return keys;
}

class SortedArrayTest : public ::testing::Test {
protected:
    // Owned by the test, so the array's own deletions never touch it.
    Entry* make(int key) { return pool.emplace_back(new Entry{key, &deletions}).get(); }

    // Owned by nobody until the array deletes it.
    Entry* unowned(int key) { return new Entry{key, &deletions}; }

    // Use only where the array deletes none of these elements, since the pool would delete them a
    // second time.
    void fill(Entries& entries, std::initializer_list<int> keys) {
        for (int key : keys) entries.Add(make(key));
    }

    // Declared before the pool so it outlives the pool's deletions.
    int deletions = 0;
    // Lives until the fixture is destroyed, after the test body's arrays are gone, so their
    // pointers stay valid throughout.
    std::vector<std::unique_ptr<Entry>> pool;
};

TEST_F(SortedArrayTest, FindOnEmptyArrayGivesMinusOne) {
    const Entries entries(true, 5, 3);
    // A first element would go in at index 1, so the miss reads -1; 0 is not used for it.
    EXPECT_EQ(entries.Find(10), -1);
}

TEST_F(SortedArrayTest, FindGivesIndexOfKeyOrMinusInsertionIndex) {
    struct Case {
        int key;
        int32_t expected;
    };
    // A miss gives the negated index at which the key would go in: 15 belongs between 10 and 20 at
    // index 2, hence -2, and 40 belongs past the end at 4, hence -4.
    const Case cases[] = {
        {10, 1}, {20, 2}, {30, 3}, {5, -1}, {15, -2}, {25, -3}, {40, -4},
    };
    Entries entries(true, 5, 3);
    fill(entries, {10, 20, 30});

    for (const Case& c : cases) EXPECT_EQ(entries.Find(c.key), c.expected) << "key " << c.key;
}

TEST_F(SortedArrayTest, FindGivesLowestIndexAmongEqualKeys) {
    Entries entries(false, 5, 3);
    fill(entries, {20, 10, 20, 30, 20});

    EXPECT_EQ(keys_of(entries), (std::vector<int>{10, 20, 20, 20, 30}));
    // The three 20s stand at indexes 2, 3 and 4, and a search that stopped at whichever match it
    // met first could give 3 or 4.
    EXPECT_EQ(entries.Find(20), 2);
}

TEST_F(SortedArrayTest, AddKeepsKeysAscendingWhateverTheOrderOfArrival) {
    const std::vector<int> arrivals[] = {
        {10, 20, 30, 40, 50, 60},
        {60, 50, 40, 30, 20, 10},
        {30, 10, 50, 20, 60, 40},
    };
    for (const std::vector<int>& arrival : arrivals) {
        Entries entries(true, 5, 3);
        for (int key : arrival) {
            Entry* entry = make(key);
            // Add hands back the pointer it was given, which lets other tests make, add and keep
            // an element in one statement.
            EXPECT_EQ(entries.Add(entry), entry);
        }
        EXPECT_EQ(keys_of(entries), (std::vector<int>{10, 20, 30, 40, 50, 60})) << "arrival starts " << arrival[0];
    }
}

TEST_F(SortedArrayTest, AppendInOrderTakesOnlyKeysAboveEveryKeyHeld) {
    const struct {
        const char* why;
        std::initializer_list<int> before;
        int key;
        bool appended;
        std::vector<int> after;
    } cases[] = {
        {"empty array", {}, 5, true, {5}},
        {"key above the last", {1, 4}, 5, true, {1, 4, 5}},
        {"key equal to the last", {1, 4}, 4, false, {1, 4}},
        {"key below the last", {1, 4}, 2, false, {1, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Entries entries(true, 5, 5);
        for (int key : c.before) entries.Add(make(key));
        // A refused element is not in the array, but the pool still deletes it, so the false cases
        // leak nothing.
        EXPECT_EQ(entries.AppendInOrder(make(c.key)), c.appended);
        EXPECT_EQ(keys_of(entries), c.after);
    }
}

// Each equal key goes in at the front of its run, so three 150s end up in reverse order of
// arrival.
TEST_F(SortedArrayTest, AddPutsNewestEqualKeyFirst) {
    Entries entries(false, 5, 3);
    Entry* oldest = entries.Add(make(150));
    Entry* middle = entries.Add(make(150));
    Entry* newest = entries.Add(make(150));

    EXPECT_EQ(entries.Item(1), newest);
    EXPECT_EQ(entries.Item(2), middle);
    EXPECT_EQ(entries.Item(3), oldest);
}

TEST_F(SortedArrayTest, AddPutsEqualKeyBeforeOlderOneBetweenNeighbours) {
    Entries entries(false, 5, 3);
    fill(entries, {100, 150, 200});
    // The older 150 stands at index 2; the new one takes that index and pushes it to 3.
    Entry* newest = entries.Add(make(150));

    EXPECT_EQ(keys_of(entries), (std::vector<int>{100, 150, 150, 200}));
    EXPECT_EQ(entries.Item(2), newest);
}

TEST_F(SortedArrayTest, GetReturnsElementHoldingKey) {
    Entries entries(true, 5, 3);
    fill(entries, {10, 30});
    Entry* wanted = entries.Add(make(20));

    EXPECT_EQ(entries.Get(20), wanted);
}

TEST_F(SortedArrayTest, RemoveKeyDeletesElementAndKeepsOrder) {
    Entries entries(true, 5, 3);
    // RemoveKey deletes what it removes, so these elements must not belong to the pool.
    for (int key : {30, 10, 20}) entries.Add(unowned(key));

    entries.RemoveKey(20);

    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(keys_of(entries), (std::vector<int>{10, 30}));
    // Frees the two elements left, and comes after the checks because it would raise the deletion
    // count.
    entries.DeleteAll();
}

TEST_F(SortedArrayTest, RemoveElementDeletesThatElementNotAnEqualOne) {
    Entries entries(false, 5, 3);
    Entry* older = entries.Add(unowned(20));
    Entry* newer = entries.Add(unowned(20));
    Entry* low = entries.Add(unowned(10));

    // The order is now low, newer, older. A lookup by key 20 would reach newer at index 2, so the
    // match has to be on the pointer.
    entries.RemoveElement(older);

    EXPECT_EQ(deletions, 1);
    // Stops the test on a wrong count, as the Item calls below rely on two elements being there.
    ASSERT_EQ(entries.Count(), 2);
    EXPECT_EQ(entries.Item(1), low);
    EXPECT_EQ(entries.Item(2), newer);
    entries.DeleteAll();
}

TEST_F(SortedArrayTest, IndexOfElementGivesIndexOrMinusOneForAnEqualStranger) {
    Entries entries(true, 5, 3);
    fill(entries, {10, 30});
    Entry* member = entries.Add(make(20));
    // Has the same key as member but is never added, so only a comparison of pointers can tell
    // them apart.
    const Entry* stranger = make(20);

    EXPECT_EQ(entries.IndexOfElement(member), 2);
    EXPECT_EQ(entries.IndexOfElement(stranger), -1);
}

TEST_F(SortedArrayTest, ChangeKeyMovesElementToKeepOrder) {
    struct Case {
        int old_key;
        int new_key;
        std::vector<int> after;
        int32_t new_index;
    };
    // The new index counts without the moved element: taking 10 out leaves 20, 30, 40, and 35 then
    // goes in at 3, not 4. Changing 20 to 25 leaves the element at index 2.
    const Case cases[] = {
        {10, 35, {20, 30, 35, 40}, 3},
        {40, 5, {5, 10, 20, 30}, 1},
        {10, 99, {20, 30, 40, 99}, 4},
        {30, 15, {10, 15, 20, 40}, 2},
        {20, 25, {10, 25, 30, 40}, 2},
        {20, 5, {5, 10, 30, 40}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.old_key << " to " << c.new_key);
        Entries entries(true, 5, 3);
        fill(entries, {10, 20, 30, 40});
        Entry* moved = entries.Get(c.old_key);

        entries.ChangeKey(moved, c.new_key);

        EXPECT_EQ(keys_of(entries), c.after);
        EXPECT_EQ(entries.Item(c.new_index), moved);
    }
}

TEST_F(SortedArrayTest, ChangeKeyMovesTheGivenElementAmongEqualKeys) {
    Entries entries(false, 5, 3);
    Entry* older = entries.Add(make(10));
    Entry* newer = entries.Add(make(10));
    Entry* high = entries.Add(make(20));

    // Before the call newer is at 1 and older at 2, so picking the element by its key would move
    // the wrong one.
    entries.ChangeKey(older, 30);

    EXPECT_EQ(keys_of(entries), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(entries.Item(1), newer);
    EXPECT_EQ(entries.Item(2), high);
    EXPECT_EQ(entries.Item(3), older);
}

TEST_F(SortedArrayTest, StringKeysSortByUnsignedBytes) {
    std::vector<std::unique_ptr<Named>> names;
    SortedArray<Named, NameKey> entries(true, 5, 3);
    // Byte C3 is 195 unsigned and sorts after z, which is 122; as a signed char it would be -61
    // and come before a. The null text reads as empty and sorts first.
    for (const char* name : {"z", "\xC3", "za", "a", static_cast<const char*>(nullptr)})
        entries.Add(names.emplace_back(new Named{String(name)}).get());

    std::vector<std::string_view> order;
    for (int32_t i = 1; i <= entries.Count(); ++i) order.push_back(entries.Item(i)->name.View());

    EXPECT_EQ(order, (std::vector<std::string_view>{"", "a", "z", "za", "\xC3"}));
    EXPECT_EQ(entries.Find("\xC3"), 5);
    // Falls between za at 4 and C3 at 5, so it would go in at 5.
    EXPECT_EQ(entries.Find("zz"), -5);
    EXPECT_EQ(entries.Get("za")->name.View(), "za");
}

// The text is used inside a regular expression and must match the asserted condition to the space:
// Get reports pos>0, the removals pos > 0. The line number is left open so that edits to the array
// don't break the tests.
std::string failure_pattern(const char* text) {
    return std::string("Assertion failed: ") + text + ", unit Srt_Arr, line [0-9]+";
}

using SortedArrayDeathTest = SortedArrayTest;

TEST_F(SortedArrayDeathTest, ContractBreachAbortsNamingUnitAndCondition) {
    struct Case {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so the array and the
        // stranger come in as arguments.
        void (*breach)(Entries&, Entry& stranger);
        const char* text;
    };
    const Case cases[] = {
        {"duplicate in unique array", [](Entries& e, Entry& stranger) { e.Add(&stranger); }, "_only_once == false"},
        {"get of absent key", [](Entries& e, Entry&) { e.Get(25); }, "pos>0"},
        {"remove of absent key", [](Entries& e, Entry&) { e.RemoveKey(25); }, "pos > 0"},
        {"remove of absent element", [](Entries& e, Entry& stranger) { e.RemoveElement(&stranger); }, "pos > 0"},
    };
    Entries entries(true, 5, 3);
    fill(entries, {10, 20, 30});
    // Key 20 is already held, so this one entry serves both as a duplicate to add and as an absent
    // element to remove.
    Entry* stranger = make(20);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The breach runs in a child process, so the abort leaves this process alive and its array
        // unchanged for the next case.
        EXPECT_EXIT(c.breach(entries, *stranger), ::testing::KilledBySignal(SIGABRT), failure_pattern(c.text));
    }
}

}  // namespace
