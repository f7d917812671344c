/*
 * Tests how lists share items through anchors (sign 150) and references (sign 151). Fixtures build
 * lists from short strings with add_list, the tests expand, collapse or remove through the vlf_
 * functions, and describe turns the lists back into the same notation for comparison. The anchor
 * functions work on the current base, so the fixture makes its base current before any list is
 * added. Beside the texts, many tests check the registration lists inside the base, which must not
 * keep items that have left every tree.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "loomstore.h"
#include "stobject.h"
#include "store_handles.h"
#include "vlbase.h"

namespace {

using loomstore::vlbase;

constexpr ValueKind kind_ordered = 1;
constexpr ValueKind kind_integer = 10;
constexpr ValueKind kind_string = 11;
constexpr PropertySign lists_sign = 50;


// Lists are written as their items in order: "150:acts" is a string item signed 150 holding
// "acts"; a bare sign is an integer item holding ten times the sign. Anchors and references
// are registered with the current base as they are added.
ItemHandle add_list(ItemHandle parent, PropertySign sign, const std::string& items) {
    ItemHandle list = vlf_add_property(parent, kind_ordered, sign, nullptr);
    std::istringstream words(items);
    // Words are split at whitespace, so a string value in this notation cannot hold a blank.
    for (std::string word; words >> word;) {
        const std::size_t colon = word.find(':');
        // For "150:acts" the colon is at 3 and the sign is read from "150". Without a colon, npos
        // makes substr return the whole word.
        const PropertySign item_sign = std::stoi(word.substr(0, colon));
        // A bare "7" becomes an integer item signed 7 with the value 70, which lets a test tell
        // from the value that a copy carries its content and not just its sign.
        ItemHandle item = colon == std::string::npos
                              ? vlf_add_property(list, kind_integer, item_sign, std::to_string(item_sign * 10).c_str())
                              : vlf_add_property(list, kind_string, item_sign, word.substr(colon + 1).c_str());
        // Registration follows the order of the items, and across lists the order of the add_list
        // calls. The expansion cases rely on this to have a nested reference handled first or
        // last.
        if (item_sign == 150) vlf_add_anchor(item);
        if (item_sign == 151) vlf_add_reference(item);
    }
    return list;
}

// Gives a list in the notation add_list reads, so an untouched list describes as the string it was
// built from. Only string items show their value; integers and nested containers show just their
// sign, and an empty list gives an empty text.
std::string describe(ItemHandle list) {
    std::string text;
    for (ItemPosition p = vlf_get_first_prop_position(list); p; p = vlf_get_next_prop_position(list, p)) {
        ItemHandle item = vlf_item_by_position(list, p);
        if (!text.empty()) text += ' ';
        text += std::to_string(vlf_get_item_sign(item));
        if (vlf_get_item_tag(item) == kind_string) text += std::string(":") + vlf_get_prop_str(item);
    }
    return text;
}

// Gathers the item itself and everything below it. The set holds addresses only, so a registered
// pointer can be looked up in it without being dereferenced, even if its item is gone.
void collect_tree(loomstore::stobject* item, std::set<const loomstore::stobject*>& items) {
    items.insert(item);
    if (!item->IsContainer()) return;
    auto* container = static_cast<loomstore::compound_stobject*>(item);
    for (ItemPosition p = container->FirstPosition(); p; p = container->NextPosition(p))
        collect_tree(container->ItemAt(p), items);
}

// Every item the anchor, reference and pass lists of a base hold must still stand in the
// tree of a live base; anything else is a dangling pointer.
void expect_only_tree_items_registered(vlbase& base) {
    std::set<const loomstore::stobject*> in_trees;
    // All live bases count, not only the given one: an item is registered with the current base
    // even when it stands in the tree of another, as the case ClosingAnotherBase does.
    for (vlbase* live = vlbase::FirstLive(); live; live = live->NextLive()) collect_tree(&live->FormRoot(), in_trees);
    // These lists count from 1, so Count() itself is the last valid index.
    for (int32_t i = 1; i <= base.anchors.Count(); ++i) EXPECT_TRUE(in_trees.count(base.anchors.Item(i))) << "anchor " << i;
    for (int32_t i = 1; i <= base.references.Count(); ++i)
        EXPECT_TRUE(in_trees.count(base.references.Item(i))) << "reference " << i;
    for (int32_t i = 1; i <= base.expanded_names.Count(); ++i)
        EXPECT_TRUE(in_trees.count(base.expanded_names.Item(i))) << "expanded " << i;
    for (int32_t i = 1; i <= base.collapsed_names.Count(); ++i)
        EXPECT_TRUE(in_trees.count(base.collapsed_names.Item(i))) << "collapsed " << i;
}

// A current base with one form that holds an ordered container of lists; list n is signed n.
class AnchorsTest : public ::testing::Test {
public:
    // The members have their initial values before this body runs, so base already exists. It has
    // to be current before the first add, because anchors and references register with the current
    // base.
    AnchorsTest() {
        vlf_set_current_base(base);
        form = vlf_add_form(base, "A", 1, "Main");
        lists = vlf_add_property(form, kind_ordered, lists_sign, nullptr);
    }
    ~AnchorsTest() override {
        // A test that closes the base itself sets the member to null, which keeps it from being
        // closed twice here.
        if (base) vlf_close_base(base);
        vlf_set_current_base(nullptr);
    }

    ItemHandle add(const std::string& items) {
        // The sign is the next list number: the first list is signed 1, the second 2. The
        // reopening test finds its lists again by these signs.
        return add_list(lists, vlf_get_children_count(lists) + 1, items);
    }

    FormBaseHandle base = vlf_new_base("P", 0xEFFE);
    ItemHandle form = nullptr;
    ItemHandle lists = nullptr;
};

// The two lists every scenario starts from.
class SharedListTest : public AnchorsTest {
public:
    // These initializers run after the constructor of AnchorsTest, so the base is current and
    // lists exists. l1 is built before l2, as members are initialized in the order of their
    // declaration. Item 152 is the companion of the anchor: it belongs to the anchor and is not
    // copied.
    ItemHandle l1 = add("150:acts 152 7 8");
    ItemHandle l2 = add("9 151:acts 10");
};

TEST_F(SharedListTest, ExpandCopiesAnchoredItemsBehindTheReference) {
    vlf_expand_anchors_referenceses();

    EXPECT_EQ(describe(l2), "9 151:acts 7 8 10");
    EXPECT_EQ(describe(l1), "150:acts 152 7 8");
    // Position 3 is the first copy, behind 9 and the reference. It must be another item than the 7
    // at position 3 of l1, yet hold the same value, 7 * 10 = 70.
    ItemHandle copy = vlf_item_by_position(l2, 3);
    EXPECT_NE(copy, vlf_item_by_position(l1, 3));
    EXPECT_EQ(vlf_get_prop_int(copy), 70);
}

TEST_F(SharedListTest, CollapseRemovesTheCopies) {
    vlf_expand_anchors_referenceses();
    vlf_collapse_anchors_references();

    EXPECT_EQ(describe(l2), "9 151:acts 10");
    EXPECT_EQ(describe(l1), "150:acts 152 7 8");
}

// Removal makes an expansion permanent: anchors, companions and references go, while the copies
// stay as plain items. The marker 153, which stands for a nested reference inside copied items,
// stays as well, so l4 keeps "153:acts" and l3, which held the real reference, does not.
TEST_F(SharedListTest, RemovingAnchorsAndReferencesAfterExpandKeepsCopiesAndMarkers) {
    ItemHandle l3 = add("150:more 152 5 151:acts");
    ItemHandle l4 = add("151:more");
    vlf_expand_anchors_referenceses();
    // The copy of list "more" brings its own reference to "acts" along as a marker, followed by
    // the items of "acts".
    ASSERT_EQ(describe(l4), "151:more 5 153:acts 7 8");

    EXPECT_EQ(vlf_remove_anchors_references(base), 0);

    EXPECT_EQ(describe(l1), "7 8");
    EXPECT_EQ(describe(l2), "9 7 8 10");
    EXPECT_EQ(describe(l3), "5 7 8");
    EXPECT_EQ(describe(l4), "5 153:acts 7 8");
    EXPECT_EQ(vlf_get_anchors_count(base), 0);
    EXPECT_EQ(internals(base).references.Count(), 0);
}

TEST_F(SharedListTest, ReopenedBaseRegistersItsAnchorsAndReferencesAgain) {
    // mkdtemp replaces the six X in place, so it needs a writable string.
    std::string folder_template = (std::filesystem::temp_directory_path() / "anchors_test.XXXXXX").string();
    ASSERT_NE(mkdtemp(folder_template.data()), nullptr);
    const std::filesystem::path folder = folder_template;
    const std::string path = (folder / "shared.vlf").string();
    ASSERT_EQ(vlf_saveas_base(base, path.c_str()), 1);
    // The handle is dead from here until the next assignment; the destructor then closes the
    // reopened base.
    vlf_close_base(base);

    base = vlf_open_base(path.c_str());
    // Removed before the assertion below, which would leave the function on failure and the folder
    // on disk.
    std::filesystem::remove_all(folder);
    ASSERT_NE(base, nullptr);
    ItemHandle reopened_lists = vlf_get_prop(vlf_get_form(base, "A", 1), lists_sign);
    ItemHandle reopened_l1 = vlf_get_prop(reopened_lists, 1);
    ItemHandle reopened_l2 = vlf_get_prop(reopened_lists, 2);

    // Nothing here sets the current base after reopening, so these calls find the anchor only if
    // opening has made the base current.
    EXPECT_EQ(vlf_get_anchors_count(base), 1);
    EXPECT_EQ(vlf_find_anchor_by_name("acts"), vlf_item_by_position(reopened_l1, 1));
    EXPECT_EQ(handle_of(internals(base).references.Item(1)), vlf_item_by_position(reopened_l2, 2));
    vlf_expand_anchors_referenceses();
    EXPECT_EQ(describe(reopened_l2), "9 151:acts 7 8 10");
}

// add_list has already registered both items. A second registration must return the same handle
// and leave one entry, and the expansion at the end checks this for the reference, whose copies
// may appear only once.
TEST_F(SharedListTest, RegisteringAnItemAgainChangesNothing) {
    ItemHandle anchor = vlf_item_by_position(l1, 1);
    ItemHandle reference = vlf_item_by_position(l2, 2);

    EXPECT_EQ(vlf_add_anchor(anchor), anchor);
    EXPECT_EQ(vlf_add_reference(reference), reference);

    EXPECT_EQ(vlf_get_anchors_count(base), 1);
    vlf_expand_anchors_referenceses();
    EXPECT_EQ(describe(l2), "9 151:acts 7 8 10");
}

struct ExpansionCase {
    const char* name;
    // Built in this order, which is the order the references register in.
    std::vector<std::string> lists;
    // What describe gives after the expansion, one text for each entry of lists and at the same
    // index.
    std::vector<std::string> expanded;
};

// GoogleTest finds this by argument type and shows the case name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const ExpansionCase& c, std::ostream* os) { *os << c.name; }

class ExpansionTest : public AnchorsTest, public ::testing::WithParamInterface<ExpansionCase> {};

TEST_P(ExpansionTest, ExpandGivesTheCopiesAndCollapseRestoresTheLists) {
    std::vector<ItemHandle> built;
    for (const std::string& items : GetParam().lists) built.push_back(add(items));

    vlf_expand_anchors_referenceses();
    for (std::size_t i = 0; i < built.size(); ++i) EXPECT_EQ(describe(built[i]), GetParam().expanded[i]) << "list " << i + 1;
    // Each registered reference is noted once by the expansion, also one whose anchor does not
    // exist.
    EXPECT_EQ(internals(base).expanded_names.Count(), internals(base).references.Count());

    vlf_collapse_anchors_references();
    // The input strings serve as the expected texts, because describe writes what add_list reads.
    for (std::size_t i = 0; i < built.size(); ++i) EXPECT_EQ(describe(built[i]), GetParam().lists[i]) << "list " << i + 1;
}

// The two nested cases differ only in the order of registration and must give the same contents.
// "9 151:more 10" takes in 5, then the marker 153:acts in place of the nested reference, then 7
// and 8, then 6, and goes on with 10. A reference to a missing anchor adds nothing of its own, but
// still becomes a marker when it is copied. A list that refers to its own anchor stays as it is.
// Case names become test names, so they hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Anchors, ExpansionTest,
    ::testing::Values(
        ExpansionCase{"SharedList", {"150:acts 152 7 8", "9 151:acts 10"}, {"150:acts 152 7 8", "9 151:acts 7 8 10"}},
        ExpansionCase{"NestedReferenceHandledLast",
                      {"150:acts 152 7 8", "150:more 152 5 151:acts 6", "9 151:more 10"},
                      {"150:acts 152 7 8", "150:more 152 5 151:acts 7 8 6", "9 151:more 5 153:acts 7 8 6 10"}},
        ExpansionCase{"NestedReferenceHandledFirst",
                      {"150:acts 152 7 8", "9 151:more 10", "150:more 152 5 151:acts 6"},
                      {"150:acts 152 7 8", "9 151:more 5 153:acts 7 8 6 10", "150:more 152 5 151:acts 7 8 6"}},
        ExpansionCase{"TwoReferencesInOneList",
                      {"150:acts 152 7 8", "151:acts 9 151:acts"},
                      {"150:acts 152 7 8", "151:acts 7 8 9 151:acts 7 8"}},
        ExpansionCase{"NestedReferenceToMissingAnchor",
                      {"150:acts 152 7 151:none", "151:acts"},
                      {"150:acts 152 7 151:none", "151:acts 7 153:none"}},
        ExpansionCase{"MissingAnchor", {"9 151:none 10"}, {"9 151:none 10"}},
        ExpansionCase{"NoReferences", {"150:acts 152 7 8", "9 10"}, {"150:acts 152 7 8", "9 10"}},
        ExpansionCase{"OwnAnchor", {"150:self 152 1 151:self"}, {"150:self 152 1 151:self"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Above all, both passes must come to an end on a cycle.
TEST_F(AnchorsTest, ExpandAndCollapseEndOnListsThatReferenceEachOther) {
    ItemHandle l1 = add("150:a 152 1 151:b");
    ItemHandle l2 = add("150:b 152 2 151:a");

    vlf_expand_anchors_referenceses();
    vlf_collapse_anchors_references();

    // rfind with start 0 can match only at the beginning, so this compares a prefix: the original
    // items must stand first and in order, and anything behind them is left open here.
    EXPECT_EQ(describe(l1).rfind("150:a 152 1 151:b", 0), 0u) << describe(l1);
    EXPECT_EQ(describe(l2).rfind("150:b 152 2 151:a", 0), 0u) << describe(l2);
    EXPECT_EQ(vlf_get_anchors_count(base), 2);
    EXPECT_EQ(internals(base).references.Count(), 2);
}

// Lists 1 to n, list i holding its anchor "ci", the companion, the plain items 1000+10i+1 and
// 1000+10i+2 (clear of the signs 150 to 153) and a reference to list i+1; the last list of a chain refers to no list, that of a ring to the
// first.
struct LinkedListsCase {
    const char* name;
    int32_t lists;
    bool ring;
    // Exact contents of some lists after the expand: list number and its items.
    std::vector<std::pair<int32_t, std::string>> expanded;
};

void PrintTo(const LinkedListsCase& c, std::ostream* os) { *os << c.name; }

class LinkedListsTest : public AnchorsTest, public ::testing::WithParamInterface<LinkedListsCase> {
protected:
    // Must match the number of plain items build writes into each list, since the expected count
    // is derived from it.
    static constexpr int32_t plain_per_list = 2;

    std::vector<ItemHandle> build() {
        const int32_t n = GetParam().lists;
        std::vector<ItemHandle> built;
        for (int32_t i = 1; i <= n; ++i) {
            // List 3 becomes "150:c3 152 1031 1032 151:c4" when another list follows it.
            std::string items = "150:c" + std::to_string(i) + " 152 " + std::to_string(1001 + 10 * i) + " " +
                                std::to_string(1002 + 10 * i);
            // The last list of a ring of 20 refers to c1; the last one of a chain gets no
            // reference.
            if (i < n || GetParam().ring) items += " 151:c" + std::to_string(i < n ? i + 1 : 1);
            built.push_back(add(items));
        }
        return built;
    }

    // Each reference gets one copy of every list it reaches, with a marker for each further
    // reference on the way; a ring stops at the list the expansion goes into.
    int32_t items_an_expand_adds() const {
        const int32_t n = GetParam().lists;
        int32_t added = 0;
        for (int32_t i = 1; i <= n; ++i) {
            const int32_t lists_reached = GetParam().ring ? n - 1 : n - i;
            // The reference in the list itself stays a reference, so a chain has one marker fewer
            // than lists reached, and max keeps the last list, which reaches none, from counting
            // -1. In a ring the reference back to the starting list is a marker too, with no items
            // behind it.
            const int32_t markers = GetParam().ring ? n - 1 : std::max(n - i - 1, 0);
            added += lists_reached * plain_per_list + markers;
        }
        // A chain of 5 gives 11 + 8 + 5 + 2 + 0 = 26: list 1 reaches 4 lists with 2 items each and
        // passes 3 markers. A ring of 2 gives 2 * (2 + 1) = 6, and a ring of 20 gives 20 * (38 +
        // 19) = 1140.
        return added;
    }
};

// Counts the direct items only, which is enough because the built lists hold no containers.
int32_t items_in(const std::vector<ItemHandle>& lists) {
    int32_t count = 0;
    for (ItemHandle list : lists) count += vlf_get_children_count(list);
    return count;
}

// Collects handles instead of texts, so that a comparison notices an item replaced by an equal
// one.
std::vector<ItemHandle> children_of(ItemHandle list) {
    std::vector<ItemHandle> children;
    for (ItemPosition p = vlf_get_first_prop_position(list); p; p = vlf_get_next_prop_position(list, p))
        children.push_back(vlf_item_by_position(list, p));
    return children;
}

TEST_P(LinkedListsTest, ExpandCopiesEachListOncePerReferenceAndCollapseGivesBackTheSameItems) {
    const std::vector<ItemHandle> lists = build();
    std::vector<std::vector<ItemHandle>> before;
    for (ItemHandle list : lists) before.push_back(children_of(list));
    const int32_t items_before = items_in(lists);

    vlf_expand_anchors_referenceses();
    EXPECT_EQ(items_in(lists), items_before + items_an_expand_adds());
    // The cases number the lists from 1, the vector from 0.
    for (const auto& [list, items] : GetParam().expanded)
        EXPECT_EQ(describe(lists[list - 1]), items) << "list " << list;

    vlf_collapse_anchors_references();
    // Comparing handles shows that the collapse removed the copies and kept the original items, in
    // their original order.
    for (std::size_t i = 0; i < lists.size(); ++i) EXPECT_EQ(children_of(lists[i]), before[i]) << "list " << i + 1;
    expect_only_tree_items_registered(internals(base));
}

// The long cases are checked mainly through the number of added items; RingOf20 names no exact
// contents at all. In the ring of two, list 1 ends in 153:c1, the point where the expansion meets
// the list it started from and stops.
INSTANTIATE_TEST_SUITE_P(
    Anchors, LinkedListsTest,
    ::testing::Values(LinkedListsCase{"ChainOf5",
                                      5,
                                      false,
                                      {{3, "150:c3 152 1031 1032 151:c4 1041 1042 153:c5 1051 1052"},
                                       {4, "150:c4 152 1041 1042 151:c5 1051 1052"},
                                       {5, "150:c5 152 1051 1052"}}},
                      LinkedListsCase{"ChainOf50", 50, false, {{49, "150:c49 152 1491 1492 151:c50 1501 1502"}}},
                      LinkedListsCase{"TwoListsReferringToEachOther",
                                      2,
                                      true,
                                      {{1, "150:c1 152 1011 1012 151:c2 1021 1022 153:c1"},
                                       {2, "150:c2 152 1021 1022 151:c1 1011 1012 153:c2"}}},
                      LinkedListsCase{"RingOf20", 20, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CycleCase {
    const char* name;
    int32_t list;       // the list that would get the reference
    int32_t item_list;  // the list holding the item
    // Whether the check must answer 1 for this pair of lists.
    bool closes_cycle;
};

void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.name; }

class CycleCheckTest : public AnchorsTest, public ::testing::WithParamInterface<CycleCase> {
protected:
    // The cases refer to these lists by number, from 1. List 2 refers to list 1, list 3 to list 1,
    // list 4 to list 3, lists 5 and 6 to each other, and list 7 has neither anchor nor reference.
    // A braced list is evaluated from left to right, so numbers, signs and order of registration
    // agree.
    std::vector<ItemHandle> built{add("150:acts 152 7 8"), add("9 151:acts 10"), add("150:more 152 151:acts"),
                                  add("151:more 11"),      add("150:a 151:b"),   add("150:b 151:a"),
                                  add("12 13")};
};

TEST_P(CycleCheckTest, AnswersWhetherAReferenceWouldCloseACycle) {
    ItemHandle list = built[GetParam().list - 1];
    ItemHandle item_list = built[GetParam().item_list - 1];
    // The position equal to the count is the last item. Which item it is does not matter to the
    // cases; they differ by the list it stands in.
    ItemHandle item = vlf_item_by_position(item_list, vlf_get_children_count(item_list));

    EXPECT_EQ(vlf_check_sycle(list, item), GetParam().closes_cycle ? 1 : 0);
}

// A cycle closes when the item's list already leads back to the anchor of the list that gets the
// reference. List 4 refers to "more", whose list refers to "acts", so list 1 with an item of list
// 4 gives 1. An item of the list itself gives 1 even though list 2 has no anchor. In the last case
// the walk enters the cycle of lists 5 and 6, has to stop there, and answers 0 because "acts" is
// never reached.
INSTANTIATE_TEST_SUITE_P(Anchors, CycleCheckTest,
                         ::testing::Values(CycleCase{"ItemListReferencesTheAnchor", 1, 2, true},
                                           CycleCase{"ItemListReferencesThroughAnotherList", 1, 4, true},
                                           CycleCase{"ItemInTheListItself", 2, 2, true},
                                           CycleCase{"ItemListReferencesAnotherAnchor", 3, 2, false},
                                           CycleCase{"ListWithoutAnchor", 7, 2, false},
                                           CycleCase{"ItemListWithoutReferences", 1, 7, false},
                                           CycleCase{"ItemListInAnExistingCycle", 5, 6, true},
                                           CycleCase{"ExistingCycleNotReachingTheAnchor", 1, 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// With two anchors of one name the later registration wins. Names must match as a whole, so "act"
// does not find "acts".
TEST_F(AnchorsTest, FindAnchorByNameReturnsTheAnchorRegisteredLast) {
    add("150:acts 1");
    ItemHandle later = add("150:acts 2");

    EXPECT_EQ(vlf_find_anchor_by_name("acts"), vlf_item_by_position(later, 1));
    EXPECT_EQ(vlf_find_anchor_by_name("act"), nullptr);
}

// Deleting an anchor takes its companion and the references of the same name along, in whatever
// list they stand. Anchors and references of other names stay registered, so one of each is left.
TEST_F(AnchorsTest, DeleteAnchorDeletesEveryReferenceToIt) {
    ItemHandle l1 = add("150:acts 152 7 8");
    ItemHandle l2 = add("9 151:acts");
    ItemHandle l3 = add("151:other");
    // Registered one after the other, these two stand side by side in the reference list.
    ItemHandle l4 = add("151:acts 151:acts 10");
    ItemHandle l5 = add("150:other 152");

    vlf_delete_anchor(vlf_find_anchor_by_name("acts"));

    EXPECT_EQ(describe(l1), "7 8");
    EXPECT_EQ(describe(l2), "9");
    EXPECT_EQ(describe(l3), "151:other");
    // Both neighbours must be gone; a loop that steps on after removing an entry would miss the
    // second.
    EXPECT_EQ(describe(l4), "10");
    EXPECT_EQ(describe(l5), "150:other 152");
    EXPECT_EQ(vlf_get_anchors_count(base), 1);
    EXPECT_EQ(internals(base).references.Count(), 1);
}

struct CompanionCase {
    const char* name;
    std::string list;
    std::string after_delete;
};

void PrintTo(const CompanionCase& c, std::ostream* os) { *os << c.name; }

class DeleteAnchorTest : public AnchorsTest, public ::testing::WithParamInterface<CompanionCase> {};

// Only an item signed 152 directly behind the anchor is its companion; a plain item or a marker in
// that place stays.
TEST_P(DeleteAnchorTest, RemovesTheFollowingItemOnlyWhenItIsTheCompanion) {
    ItemHandle list = add(GetParam().list);

    vlf_delete_anchor(vlf_find_anchor_by_name("acts"));

    EXPECT_EQ(describe(list), GetParam().after_delete);
    EXPECT_EQ(vlf_get_anchors_count(base), 0);
    expect_only_tree_items_registered(internals(base));
}

// In the last case a reference to the same anchor separates the two. It is deleted with the
// anchor, and the 152 behind it must go as well, which leaves "7".
INSTANTIATE_TEST_SUITE_P(Anchors, DeleteAnchorTest,
                         ::testing::Values(CompanionCase{"Companion", "150:acts 152 7 8", "7 8"},
                                           CompanionCase{"PlainItem", "150:acts 7 8", "7 8"},
                                           CompanionCase{"Marker", "150:acts 153:acts 7", "153:acts 7"},
                                           CompanionCase{"AnchorLast", "7 150:acts", "7"},
                                           CompanionCase{"CompanionBehindReference", "150:acts 151:acts 152 7", "7"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SharedListTest, RemoveAnchorsKeepsReferencesAndContainers) {
    EXPECT_EQ(vlf_remove_anchors(l1), 0);
    // Given a reference itself, the function leaves it in place and also answers 0.
    EXPECT_EQ(vlf_remove_anchors(vlf_item_by_position(l2, 2)), 0);

    EXPECT_EQ(describe(l1), "7 8");
    EXPECT_EQ(describe(l2), "9 151:acts 10");
    EXPECT_EQ(vlf_get_anchors_count(base), 0);
    // The same item as above, but this function does take references out and answers 1 for it.
    EXPECT_EQ(vlf_internal_remove_anchors_references(vlf_item_by_position(l2, 2)), 1);
    EXPECT_EQ(describe(l2), "9 10");
    EXPECT_EQ(internals(base).references.Count(), 0);
}

struct LeavingCase {
    const char* name;
    // What takes items out of the tree of the fixture's base.
    std::function<void(SharedListTest&)> leave;
    // Entries that remain in the fixture's base out of the one anchor and one reference it starts
    // with.
    int32_t anchors_left;
    int32_t references_left;
};

void PrintTo(const LeavingCase& c, std::ostream* os) { *os << c.name; }

class UnregisterTest : public SharedListTest, public ::testing::WithParamInterface<LeavingCase> {};

// An item can leave a tree by deletion, by detaching, with its list, container or form, or with
// its whole base. In each case its entries must go from the anchor and reference lists and from
// the lists of both passes.
TEST_P(UnregisterTest, ItemsThatLeaveTheTreeLeaveTheLists) {
    // Both passes have run, so their lists hold the reference too.
    vlf_expand_anchors_referenceses();
    vlf_collapse_anchors_references();

    GetParam().leave(*this);

    // The fixture's base is still current, and the anchor functions use that one whatever is
    // passed, null included.
    EXPECT_EQ(vlf_get_anchors_count(nullptr), GetParam().anchors_left);
    EXPECT_EQ(internals(base).references.Count(), GetParam().references_left);
    expect_only_tree_items_registered(internals(base));
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, UnregisterTest,
    ::testing::Values(
        LeavingCase{"DeletingTheAnchor", [](SharedListTest& t) { vlf_delete_property(vlf_item_by_position(t.l1, 1)); },
                    0, 1},
        LeavingCase{"DeletingAListHoldingTheAnchor", [](SharedListTest& t) { vlf_delete_property(t.l1); }, 0, 1},
        LeavingCase{"DeletingAListHoldingTheReference", [](SharedListTest& t) { vlf_delete_property(t.l2); }, 1, 0},
        LeavingCase{"DeletingTheContainerOfBothLists", [](SharedListTest& t) { vlf_delete_property(t.lists); }, 0, 0},
        LeavingCase{"RemovingTheForm", [](SharedListTest& t) { vlf_remove_form(t.base, t.form); }, 0, 0},
        LeavingCase{"DetachingTheAnchor",
                    [](SharedListTest& t) {
                        ItemHandle anchor = vlf_item_by_position(t.l1, 1);
                        vlf_remove_property(anchor);
                        // Adding the anchor back puts it into a tree again, so the base owns it
                        // and frees it on closing. It does not register it again: the expected
                        // count stays 0.
                        vlf_add_prop(t.lists, anchor);
                    },
                    0, 1},
        LeavingCase{"DetachingAListHoldingTheReference",
                    [](SharedListTest& t) {
                        vlf_remove_property(t.l2);
                        // As with the anchor, the list returns to the tree while its reference
                        // stays unregistered.
                        vlf_add_prop(t.lists, t.l2);
                    },
                    1, 0},
        LeavingCase{"DeletingAnAnchorRegisteredTwice",
                    [](SharedListTest& t) {
                        // Already registered by add_list, so a single deletion must leave no entry
                        // behind.
                        ItemHandle anchor = vlf_add_anchor(vlf_item_by_position(t.l1, 1));
                        vlf_delete_property(anchor);
                    },
                    0, 1},
        LeavingCase{"ClosingAnotherBase",
                    [](SharedListTest&) {
                        FormBaseHandle other = vlf_new_base("Q", 0xEFFE);
                        // The fixture's base is still current, so this anchor and reference
                        // register there although their items belong to the other base.
                        add_list(vlf_add_form(other, "B", 1, "Other"), 1, "150:far 151:acts");
                        // Confirms that the foreign anchor was counted before closing the other
                        // base has to remove it.
                        ASSERT_EQ(vlf_get_anchors_count(nullptr), 2);
                        vlf_close_base(other);
                    },
                    1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SharedListTest, AnchorFunctionsWorkOnTheCurrentBaseWhateverBaseIsPassed) {
    FormBaseHandle other = vlf_new_base("Q", 0xEFFE);

    EXPECT_EQ(vlf_get_anchors_count(other), 1);
    EXPECT_EQ(vlf_get_anchors_count(nullptr), 1);
    EXPECT_EQ(vlf_get_anchor_handle(other, 1), vlf_item_by_position(l1, 1));
    // Anchors are numbered from 1, and an index past the count gives null.
    EXPECT_EQ(vlf_get_anchor_handle(nullptr, 2), nullptr);

    vlf_set_current_base(other);
    EXPECT_EQ(vlf_get_anchors_count(base), 0);
    EXPECT_EQ(vlf_find_anchor_by_name("acts"), nullptr);
    // With the other base current, the lists of the fixture's base must stay unexpanded.
    vlf_expand_anchors_referenceses();
    EXPECT_EQ(describe(l2), "9 151:acts 10");

    // Without a current base the functions report no anchors, even for a base that has one.
    vlf_set_current_base(nullptr);
    EXPECT_EQ(vlf_get_anchors_count(base), 0);
    EXPECT_EQ(vlf_get_anchor_handle(base, 1), nullptr);
    vlf_close_base(other);
}

TEST_F(SharedListTest, ClosingTheCurrentBaseLeavesNoAnchors) {
    vlf_close_base(base);
    // Tells the destructor of the fixture that there is nothing left to close.
    base = nullptr;

    EXPECT_EQ(vlf_get_anchors_count(nullptr), 0);
    EXPECT_EQ(vlf_find_anchor_by_name("acts"), nullptr);
}

}  // namespace

TEST_F(AnchorsTest, CollapseNeverDeletesTheListItIsReading) {
    // The anchored list stands right behind its own reference, and nothing was expanded.
    ItemHandle outer = add("151:inner");
    // The inner list becomes item 2 of outer, the place where copies would stand after an
    // expansion. A collapse that took it for a copy would delete the very list whose anchor it is
    // looking at.
    ItemHandle inner = add_list(outer, 5, "150:inner 152 1 2");

    vlf_collapse_anchors_references();

    // The handle must be the same one, not just a list with equal contents.
    EXPECT_EQ(vlf_item_by_position(outer, 2), inner);
    EXPECT_EQ(describe(inner), "150:inner 152 1 2");
    expect_only_tree_items_registered(internals(base));
}

TEST_F(SharedListTest, DirectCopyBehindAShrunkListAppends) {
    ItemHandle target = add("1");
    // Far past the single item of the target, as if the list had shrunk since the position was
    // noted.
    internals(base).insert_position = 40;

    // The answer counts the copied items, 7 and 8; the anchor and its companion are left out.
    EXPECT_EQ(vlf_copy_actions_without_anchor(l1, target), 2);

    EXPECT_EQ(describe(target), "1 7 8");
}
