/*
 * Exercises Array through its public operations: a test fills an array, applies an operation, and
 * reads back the keys, the capacity or the number of deletions. Elements from make belong to the
 * fixture's pool, so an array may only let go of them; those from unowned must be deleted by the
 * array or by the test. Most arrays here are made with (5, 3), five slots growing by three, and
 * the expected capacities follow from that. The death test at the end checks that broken contracts
 * end the process with the right message.
 */
#include "MArray.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using classlib::Array;

// Counts its own deletion so that tests see which operations delete and which only let go.
struct Element {
    int key;
    int* deletions = nullptr;
    ~Element() {
        if (deletions) ++*deletions;
    }
};

// Keys slot by slot; 0 marks an empty slot (test keys are never 0).
std::vector<int> keys_of(const Array<Element>& array) {
    std::vector<int> keys;
    for (int32_t i = 1; i <= array.Count(); ++i) {
        // Item would abort on an empty slot, and gaps are just what some tests want to see.
        const Element* element = array.ItemOrNull(i);
        keys.push_back(element ? element->key : 0);
    }
    return keys;
}

class ArrayTest : public ::testing::Test {
protected:
    // Owned by the test, so the array's own deletions never touch it.
    Element* make(int key) { return pool.emplace_back(new Element{key, &deletions}).get(); }

    // Owned by nobody until the array deletes it.
    Element* unowned(int key) { return new Element{key, &deletions}; }

    // The pool keeps ownership, so an array filled this way must not run DeleteAll or
    // RemoveAndDelete on these elements: the pool would delete them a second time.
    void fill(Array<Element>& array, std::initializer_list<int> keys) {
        for (int key : keys) array.Append(make(key));
    }

    // Declared before the pool so it outlives the pool's deletions.
    int deletions = 0;
    // Each element has its own allocation, so the pointers held by arrays stay valid when the
    // vector itself reallocates.
    std::vector<std::unique_ptr<Element>> pool;
};

TEST_F(ArrayTest, InsertPlacesElementAndGrowsByIncrement) {
    struct Case {
        const char* name;
        std::initializer_list<int> before;
        int32_t index;
        std::vector<int> after;
        int32_t capacity;
    };
    // An index beyond both the capacity and the next free slot makes room for index + 3: index 8
    // into an empty array gives 11, and 7 into a full five gives 10. Index 6 after a full five is
    // a plain append and gives 5 + 3 = 8, not 9. A gap inside the capacity, such as index 5 after
    // three elements, only raises the count and allocates no larger block.
    const Case cases[] = {
        {"front of partly filled", {1, 2, 3}, 1, {9, 1, 2, 3}, 5},
        {"middle of partly filled", {1, 2, 3}, 2, {1, 9, 2, 3}, 5},
        {"before the last", {1, 2, 3}, 3, {1, 2, 9, 3}, 5},
        {"right after the last", {1, 2, 3}, 4, {1, 2, 3, 9}, 5},
        {"gap inside capacity", {1, 2, 3}, 5, {1, 2, 3, 0, 9}, 5},
        {"gap in empty array", {}, 3, {0, 0, 9}, 5},
        {"front of full array", {1, 2, 3, 4, 5}, 1, {9, 1, 2, 3, 4, 5}, 8},
        {"sixth after full five", {1, 2, 3, 4, 5}, 6, {1, 2, 3, 4, 5, 9}, 8},
        {"index 8 into empty array", {}, 8, {0, 0, 0, 0, 0, 0, 0, 9}, 11},
        {"beyond capacity of partly filled", {1, 2, 3}, 7, {1, 2, 3, 0, 0, 0, 9}, 10},
        {"beyond capacity of full array", {1, 2, 3, 4, 5}, 7, {1, 2, 3, 4, 5, 0, 9}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Array<Element> array(5, 3);
        fill(array, c.before);
        Element* element = make(9);

        EXPECT_EQ(array.Insert(element, c.index), element);

        EXPECT_EQ(keys_of(array), c.after);
        EXPECT_EQ(array.Capacity(), c.capacity);
        EXPECT_EQ(array.ItemOrNull(c.index), element);
    }
}

TEST_F(ArrayTest, AppendGrowsByIncrementNotByDoubling) {
    Array<Element> array(5, 3);
    std::vector<int32_t> capacities;
    for (int key = 1; key <= 12; ++key) {
        array.Append(make(key));
        capacities.push_back(array.Capacity());
    }
    // The sixth, ninth and twelfth appends each find the array full and add three slots: 5, 8, 11,
    // 14.
    EXPECT_EQ(capacities, (std::vector<int32_t>{5, 5, 5, 5, 5, 8, 8, 8, 11, 11, 11, 14}));
    EXPECT_EQ(keys_of(array), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(ArrayTest, ReservedRoomTakesTheAppendsWithoutGrowing) {
    Array<Element> array(5, 3);
    // Less than the present capacity, so nothing happens: Reserve never shrinks the array.
    array.Reserve(3);
    EXPECT_EQ(array.Capacity(), 5);
    array.Reserve(7);
    std::vector<int32_t> capacities;
    for (int key = 1; key <= 8; ++key) {
        array.Append(make(key));
        capacities.push_back(array.Capacity());
    }
    // Reserve gives exactly the 7 asked for, not a multiple of the increment; the eighth append
    // then grows it by the usual three.
    EXPECT_EQ(capacities, (std::vector<int32_t>{7, 7, 7, 7, 7, 7, 7, 10}));
    EXPECT_EQ(keys_of(array), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// The block stays its owner's, here on the stack: the array neither frees it nor writes to it
// once it has grown into a block of its own.
TEST_F(ArrayTest, BorrowedBlockServesUntilTheArrayGrows) {
    Element* block[3] = {};
    {
        Array<Element> array(5, 3);
        ASSERT_TRUE(array.UseBlock(block, 3));
        // Refused because the array has a block now, even though it is the very same one.
        EXPECT_FALSE(array.UseBlock(block, 3));
        fill(array, {1, 2, 3});
        // The size of the borrowed block replaces the initial capacity of 5, so the fourth element
        // already forces growth, to 3 + 3 = 6.
        EXPECT_EQ(array.Capacity(), 3);
        fill(array, {4});
        EXPECT_EQ(array.Capacity(), 6);
        array.Remove(1);
        EXPECT_EQ(keys_of(array), (std::vector<int>{2, 3, 4}));
    }
    // Remove(1) shifted only the array's own block. Had the array still been working in the
    // borrowed one, slot 0 would now hold key 2.
    EXPECT_EQ(block[0]->key, 1);
    EXPECT_EQ(block[2]->key, 3);
}

TEST_F(ArrayTest, RemoveTakesElementOutWithoutDeletingIt) {
    Array<Element> array(5, 3);
    for (int key : {1, 2, 3}) array.Append(unowned(key));
    // Kept because Remove drops the array's only pointer to the element, which the test must then
    // delete itself.
    Element* removed = array.Item(2);

    array.Remove(2);

    EXPECT_EQ(keys_of(array), (std::vector<int>{1, 3}));
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(array.IndexOf(removed), 0);
    delete removed;
    array.DeleteAll();
    // One deletion by the test and two by DeleteAll.
    EXPECT_EQ(deletions, 3);
}

TEST_F(ArrayTest, SlotFreedByRemoveReadsEmptyInLaterGap) {
    Array<Element> array(5, 3);
    fill(array, {1, 2, 3});

    array.Remove(1);
    // Two elements remain, so index 4 leaves slot 3 as a gap. Remove shifts 3 down to slot 2 and
    // must null the slot it came from, or the keys would read 2, 3, 3, 9.
    array.Insert(make(9), 4);

    EXPECT_EQ(keys_of(array), (std::vector<int>{2, 3, 0, 9}));
}

TEST_F(ArrayTest, RemoveAndDeleteDeletesOnlyThatElement) {
    Array<Element> array(5, 3);
    for (int key : {1, 2, 3}) array.Append(unowned(key));

    array.RemoveAndDelete(2);

    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(keys_of(array), (std::vector<int>{1, 3}));
    // The array's destructor frees only its slots, so the two elements left have to be deleted
    // here.
    array.DeleteAll();
}

TEST_F(ArrayTest, DeleteAllDeletesEveryElementAndEmpties) {
    Array<Element> array(5, 3);
    // Six elements outgrow the first five slots, so the deletion also covers a block that was
    // reallocated.
    for (int key : {1, 2, 3, 4, 5, 6}) array.Append(unowned(key));

    array.DeleteAll();

    EXPECT_EQ(deletions, 6);
    EXPECT_EQ(array.Count(), 0);
    // Opens a gap over slots 1 and 2, which would show dangling pointers if DeleteAll had only
    // reset the count.
    array.Insert(make(9), 3);
    EXPECT_EQ(keys_of(array), (std::vector<int>{0, 0, 9}));
}

TEST_F(ArrayTest, ClearEmptiesWithoutDeletingAndLeavesNoStaleSlots) {
    Array<Element> array(5, 3);
    fill(array, {1, 2, 3});

    array.Clear();

    EXPECT_EQ(array.Count(), 0);
    EXPECT_EQ(deletions, 0);
    array.Insert(make(9), 3);
    EXPECT_EQ(keys_of(array), (std::vector<int>{0, 0, 9}));
}

TEST_F(ArrayTest, IndexOfFindsThePointerNotAnEqualObject) {
    Array<Element> array(5, 3);
    Element* first = make(7);
    Element* twin = make(7);
    Element* outsider = make(7);
    array.Append(first);
    array.Append(twin);

    EXPECT_EQ(array.IndexOf(first), 1);
    EXPECT_EQ(array.IndexOf(twin), 2);
    // Indexes start at 1, which leaves 0 free to mean not found.
    EXPECT_EQ(array.IndexOf(outsider), 0);
}

TEST_F(ArrayTest, RotateMovesOneEndToTheOther) {
    using Rotate = void (Array<Element>::*)(int32_t, int32_t);
    struct Case {
        const char* name;
        Rotate rotate;
        int32_t first;
        int32_t last;
        std::vector<int> after;
    };
    // Left over 2 to 4 lifts out key 2, moves 3 and 4 down one slot and puts 2 back at slot 4,
    // giving 1, 3, 4, 2, 5. Right does the reverse, lifting 4 into slot 2. Slots outside the range
    // stay as they were.
    const Case cases[] = {
        {"left inside", &Array<Element>::RotateLeft, 2, 4, {1, 3, 4, 2, 5}},
        {"right inside", &Array<Element>::RotateRight, 2, 4, {1, 4, 2, 3, 5}},
        {"left whole array", &Array<Element>::RotateLeft, 1, 5, {2, 3, 4, 5, 1}},
        {"right whole array", &Array<Element>::RotateRight, 1, 5, {5, 1, 2, 3, 4}},
        {"left neighbours", &Array<Element>::RotateLeft, 1, 2, {2, 1, 3, 4, 5}},
        {"right neighbours", &Array<Element>::RotateRight, 4, 5, {1, 2, 3, 5, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Array<Element> array(5, 3);
        fill(array, {1, 2, 3, 4, 5});

        (array.*c.rotate)(c.first, c.last);

        EXPECT_EQ(keys_of(array), c.after);
    }
}

TEST_F(ArrayTest, ItemOrNullGivesNullOutsideRangeWithoutAsserting) {
    Array<Element> array(5, 3);
    fill(array, {1, 2});
    Element* last = make(4);
    // Skips slot 3, so the count becomes 4 with a gap inside it. Null for index 3 therefore comes
    // from the empty slot, and for 0, -1 and 5 from the range check.
    array.Insert(last, 4);

    EXPECT_EQ(array.ItemOrNull(0), nullptr);
    EXPECT_EQ(array.ItemOrNull(-1), nullptr);
    EXPECT_EQ(array.ItemOrNull(array.Count() + 1), nullptr);
    EXPECT_EQ(array.ItemOrNull(3), nullptr);
    EXPECT_EQ(array.ItemOrNull(4), last);
}

TEST_F(ArrayTest, CopySharesElementsButNotSlots) {
    Array<Element> original(5, 3);
    fill(original, {1, 2, 3});

    Array<Element> copy(original);
    for (int32_t i = 1; i <= original.Count(); ++i) EXPECT_EQ(copy.Item(i), original.Item(i));

    Element* first = original.Item(1);
    // The copy then has two elements in five slots, so the append fits without growing. Only the
    // block made by the copy constructor keeps these two changes away from the original.
    copy.Remove(1);
    copy.Append(make(9));

    EXPECT_EQ(keys_of(original), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(original.Item(1), first);
    EXPECT_EQ(keys_of(copy), (std::vector<int>{2, 3, 9}));
}

// The assertion text is matched literally inside the regular expression.
std::string failure_pattern(std::string_view text) {
    std::string pattern = "Assertion failed: ";
    for (char ch : text) {
        if (std::string_view("()[]{}.*+?^$|\\").find(ch) != std::string_view::npos) pattern += '\\';
        pattern += ch;
    }
    // The line number is left open so that edits to MArray.h do not break the tests.
    return pattern + ", unit MArray, line [0-9]+";
}

using ArrayDeathTest = ArrayTest;

TEST_F(ArrayDeathTest, ContractBreachAbortsNamingUnitAndCondition) {
    struct Case {
        const char* name;
        void (*breach)(Array<Element>&);
        const char* text;
    };
    // The texts must equal the strings handed to VL_ASSERT, not the conditions as coded: the check
    // on data[index - 1] reports itself as data[index-1].
    const Case cases[] = {
        {"zero initial capacity", [](Array<Element>&) { Array<Element> empty(0, 3); }, "init_capacity > 0"},
        {"insert at 0", [](Array<Element>& a) { a.Insert(nullptr, 0); }, "index >= 1"},
        {"item 0", [](Array<Element>& a) { a.Item(0); }, "(index >= 1) && (index <= _size)"},
        {"item past count", [](Array<Element>& a) { a.Item(6); }, "(index >= 1) && (index <= _size)"},
        {"item on empty slot", [](Array<Element>& a) { a.Item(4); }, "data[index-1]"},
        {"remove 0", [](Array<Element>& a) { a.Remove(0); }, "(index >= 1) && (index <= _size)"},
        {"remove past count", [](Array<Element>& a) { a.Remove(6); }, "(index >= 1) && (index <= _size)"},
        {"remove and delete past count", [](Array<Element>& a) { a.RemoveAndDelete(6); },
         "(index >= 1) && (index <= _size)"},
        {"rotate left on one slot", [](Array<Element>& a) { a.RotateLeft(3, 3); }, "indexl<indexr"},
        {"rotate right reversed", [](Array<Element>& a) { a.RotateRight(4, 2); }, "indexl<indexr"},
    };
    Array<Element> array(5, 3);
    fill(array, {1, 2, 3});
    // Leaves slot 4 empty and the count at 5. Item(4) thus passes the range check and fails on the
    // slot, while 6 is the first index past the count.
    array.Insert(make(5), 5);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each breach runs in a child process, so the array here is unchanged for the next case.
        // SIGABRT is expected because assertion_failed ends in abort.
        EXPECT_EXIT(c.breach(array), ::testing::KilledBySignal(SIGABRT), failure_pattern(c.text));
    }
}

}  // namespace
