/*
 * Tests the item tree on two levels: the container and value classes directly, and the exported
 * functions that reach the same objects through handles. Small helpers build trees from raw
 * pointers. A container owns what is added to it, so the tests hold only the root in a smart
 * pointer and keep plain pointers to the items inside. Ordered containers keep the order of
 * insertion and accept repeated signs, while sorted ones keep rising, unique signs, and many tests
 * set the two against each other. The last test runs misuses that must end in an assertion.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "failures.h"
#include "known_objects.h"
#include "loomstore.h"
#include "ordered_stobjects.h"
#include "simple_stobjects.h"
#include "sorted_stobjects.h"
#include "store_handles.h"

namespace {

using namespace loomstore;

// Counts its own destruction, so tests see exactly which operations destroy items.
class TracedInteger : public integer_stobject {
public:
    TracedInteger(int32_t sign, int* destroyed) : destroyed(destroyed) { SetSign(sign); }
    ~TracedInteger() override { ++*destroyed; }

private:
    // The counter has to outlive the item, so tests declare it before the container that destroys
    // the item.
    int* destroyed;
};

// The caller owns the result until a container takes it, either through container() below or
// through AddChild.
stobject* integer(int32_t sign, int32_t value = 0) {
    auto* item = new integer_stobject;
    item->SetSign(sign);
    item->SetValue(value);
    return item;
}

stobject* text(int32_t sign, const char* value) {
    auto* item = new string_stobject;
    item->SetSign(sign);
    item->SetValue(value);
    return item;
}

// Adds the children in the order given and hands them over to the new container. Children for a
// sorted container need distinct signs, because a repeated one stops the program with an
// assertion.
template <class Container>
Container* container(int32_t sign, const std::vector<stobject*>& children = {}) {
    auto* made = new Container;
    made->SetSign(sign);
    for (stobject* child : children) made->AddChild(child);
    return made;
}

std::vector<int32_t> signs_of(const compound_stobject& list) {
    std::vector<int32_t> signs;
    for (int32_t position = list.FirstPosition(); position; position = list.NextPosition(position))
        signs.push_back(list.ItemAt(position)->Sign());
    return signs;
}

std::vector<int32_t> values_of(const compound_stobject& list) {
    std::vector<int32_t> values;
    // The cast is unchecked, so every child in the list has to be an integer item.
    for (int32_t position = list.FirstPosition(); position; position = list.NextPosition(position))
        values.push_back(static_cast<const integer_stobject*>(list.ItemAt(position))->Value());
    return values;
}

// Kind, sign and value text of every item, children nested in brackets: two trees compare as texts.
std::string shape_of(stobject& item) {
    // An integer of sign 7 and value 1 becomes its kind followed by ":7=1"; a container lists its
    // children between brackets, each followed by a space. A string without a value has the same
    // value text as an empty one, so the shape cannot tell these two apart.
    std::string shape = std::to_string(item.Tag()) + ":" + std::to_string(item.Sign());
    if (!item.IsContainer()) return shape + "=" + static_cast<simple_stobject&>(item).ValueText();
    auto& list = static_cast<compound_stobject&>(item);
    shape += "[";
    for (int32_t position = list.FirstPosition(); position; position = list.NextPosition(position))
        shape += shape_of(*list.ItemAt(position)) + " ";
    return shape + "]";
}

ItemHandle handle(stobject* item) { return handle_of(item); }

TEST(Containers, EmptyContainerHasNoPositionsAndNoPaths) {
    const std::unique_ptr<compound_stobject> lists[] = {std::make_unique<ordered_stobjects>(),
                                                        std::make_unique<sorted_stobjects>()};
    const int32_t path[] = {1};
    for (const auto& list : lists) {
        SCOPED_TRACE(list->Tag());
        EXPECT_EQ(list->Count(), 0);
        EXPECT_EQ(list->FirstPosition(), 0);
        // On an empty list 0 leads to 0; on a filled one it leads to position 1, so a walk may
        // also be started from 0.
        EXPECT_EQ(list->NextPosition(0), 0);
        EXPECT_EQ(list->ItemAt(1), nullptr);
        EXPECT_EQ(list->SubItem(path, 1), nullptr);
        EXPECT_FALSE(list->HasChild(0));
    }
}

TEST(Containers, PositionsRunFromOneToCountAndItemAtOutsideIsNull) {
    // Both get the same children but order them differently, 30 10 20 against 10 20 30; the
    // positions have to behave alike all the same.
    const std::unique_ptr<compound_stobject> lists[] = {
        std::unique_ptr<compound_stobject>(container<ordered_stobjects>(0, {integer(30), integer(10), integer(20)})),
        std::unique_ptr<compound_stobject>(container<sorted_stobjects>(0, {integer(30), integer(10), integer(20)}))};
    for (const auto& list : lists) {
        SCOPED_TRACE(list->Tag());
        EXPECT_EQ(list->FirstPosition(), 1);
        EXPECT_EQ(list->NextPosition(0), 1);
        EXPECT_EQ(list->NextPosition(2), 3);
        // 0 after the last position is what ends the walking loops.
        EXPECT_EQ(list->NextPosition(3), 0);
        for (int32_t outside : {0, -1, 4}) EXPECT_EQ(list->ItemAt(outside), nullptr) << outside;
        for (int32_t position = 1; position <= 3; ++position) EXPECT_EQ(list->ItemAt(position)->Owner(), list.get());
    }
}

TEST(OrderedContainer, KeepsInsertionOrderAndFindsTheEarliestOfRepeatedSigns) {
    // Equal signs with different values, kept as pointers, show which of the two a lookup returns.
    stobject* first = integer(7, 1);
    stobject* second = integer(7, 2);
    const std::unique_ptr<ordered_stobjects> list(
        container<ordered_stobjects>(0, {integer(30), first, second, integer(10)}));

    EXPECT_EQ(signs_of(*list), (std::vector<int32_t>{30, 7, 7, 10}));
    EXPECT_EQ(list->ChildBySign(7), first);
    EXPECT_EQ(list->ChildBySign(99), nullptr);
    // A search by sign would stop at position 2; 3 shows that the item itself is compared.
    EXPECT_EQ(list->PositionOf(second), 3);
}

TEST(OrderedContainer, PositionOfComparesIdentityNotSign) {
    const std::unique_ptr<ordered_stobjects> list(container<ordered_stobjects>(0, {integer(10), integer(20)}));
    // It has the sign of the second child but is not in the list, so the answer has to be 0.
    const std::unique_ptr<stobject> stranger(integer(20));
    EXPECT_EQ(list->PositionOf(stranger.get()), 0);
}

TEST(OrderedContainer, SetChildSignAcceptsAnySignAndKeepsTheOrder) {
    const std::unique_ptr<ordered_stobjects> list(
        container<ordered_stobjects>(0, {integer(7), integer(8), integer(9)}));
    // The list goes from 7 8 9 to 7 8 7, then the first child is given the sign it already has,
    // and the middle one becomes 1. Each call is accepted, including the repeated and the
    // unchanged sign.
    EXPECT_TRUE(list->SetChildSign(list->ItemAt(3), 7));
    EXPECT_TRUE(list->SetChildSign(list->ItemAt(1), 7));
    EXPECT_TRUE(list->SetChildSign(list->ItemAt(2), 1));
    EXPECT_EQ(signs_of(*list), (std::vector<int32_t>{7, 1, 7}));
}

TEST(SortedContainer, AddChildPlacesChildrenInAscendingSignedOrder) {
    // Negative signs and the smallest possible one show that signs compare as signed numbers; an
    // unsigned comparison would put them last.
    const std::unique_ptr<sorted_stobjects> list(
        container<sorted_stobjects>(0, {integer(40), integer(-5), integer(10), integer(0), integer(INT32_MIN)}));
    EXPECT_EQ(signs_of(*list), (std::vector<int32_t>{INT32_MIN, -5, 0, 10, 40}));
    EXPECT_EQ(list->ChildBySign(10), list->ItemAt(4));
    EXPECT_EQ(list->ChildBySign(11), nullptr);
}

TEST(SortedContainer, SetChildSignMovesTheChildOrRefusesATakenSign) {
    struct Case {
        int32_t child;
        int32_t sign;
        bool accepted;
        std::vector<int32_t> order;
    };
    // Giving 10 the sign 35 takes it out of the front and puts it between 30 and 40. 20 to 25
    // changes the sign but not the place. 20 to 20 is refused, because the child's own sign counts
    // as taken.
    const Case cases[] = {
        {10, 35, true, {20, 30, 35, 40}},  {40, 15, true, {10, 15, 20, 30}}, {20, 30, false, {10, 20, 30, 40}},
        {20, 20, false, {10, 20, 30, 40}}, {30, 5, true, {5, 10, 20, 40}},   {10, 50, true, {20, 30, 40, 50}},
        {20, 25, true, {10, 25, 30, 40}},  {40, -1, true, {-1, 10, 20, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.child) + " -> " + std::to_string(c.sign));
        // Each case needs a fresh list, since an accepted change reorders it.
        const std::unique_ptr<sorted_stobjects> list(
            container<sorted_stobjects>(0, {integer(10, 10), integer(20, 20), integer(30, 30), integer(40, 40)}));
        stobject* child = list->ChildBySign(c.child);

        EXPECT_EQ(list->SetChildSign(child, c.sign), c.accepted);
        EXPECT_EQ(signs_of(*list), c.order);
        EXPECT_EQ(child->Sign(), c.accepted ? c.sign : c.child);
        // Finding the child under its present sign shows that the order still serves the lookup,
        // whether the change was accepted or refused.
        EXPECT_EQ(list->ChildBySign(child->Sign()), child);
    }
}

TEST(SortedContainer, PositionOfLooksUpTheSignOfAnyItem) {
    const std::unique_ptr<sorted_stobjects> list(
        container<sorted_stobjects>(0, {integer(10), integer(20), integer(30)}));
    // Not in the list, yet it is given position 3, because a sorted container searches by sign
    // alone. A result other than 0 therefore does not prove that the item is a child; compare the
    // ordered container, which answers 0 for such an item.
    const std::unique_ptr<stobject> namesake(integer(30));
    const std::unique_ptr<stobject> stranger(integer(25));
    EXPECT_EQ(list->PositionOf(namesake.get()), 3);
    EXPECT_EQ(list->PositionOf(stranger.get()), 0);
}

class PathWalk : public ::testing::Test {
protected:
    // Form { 7: integer, 51: ordered { 1: sorted { 8: string } } }
    PathWalk() {
        // Built from the inside out, as each container takes its children when it is made. Only
        // the form is held by an owning pointer; the other members point into its tree and die
        // with it.
        leaf = text(8, "OK");
        inner = container<sorted_stobjects>(1, {leaf});
        widgets = container<ordered_stobjects>(51, {inner});
        form.reset(container<sorted_stobjects>(10001, {integer(7, -5), widgets}));
    }

    std::unique_ptr<sorted_stobjects> form;
    stobject* widgets;
    stobject* inner;
    stobject* leaf;
};

TEST_F(PathWalk, SubItemFollowsSignsAndStopsAtAnythingMissingOrNotAContainer) {
    struct Case {
        std::vector<int32_t> path;
        stobject* expected;
    };
    // A path names one sign for each level below the form, so 51, 1, 8 ends at the string. One
    // sign more would have to go on below that string and gives null, as does 7, 1 through an
    // integer. An empty path gives null, not the form itself.
    const Case cases[] = {
        {{51}, widgets},       {{51, 1}, inner},         {{51, 1, 8}, leaf}, {{51, 1, 9}, nullptr},
        {{52, 1, 8}, nullptr}, {{51, 1, 8, 3}, nullptr}, {{7, 1}, nullptr},  {{}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.path));
        const auto depth = static_cast<int32_t>(c.path.size());
        EXPECT_EQ(form->SubItem(c.path.data(), depth), c.expected);
        // The export has to agree with the method in every case, including those that find
        // nothing.
        EXPECT_EQ(item_of(vlf_get_sub_prop(handle(form.get()), c.path.data(), depth)), c.expected);
    }
}

// The depth claims two signs although there is no array, so the null has to be noticed before any
// sign is read.
TEST_F(PathWalk, NullSignsGiveNull) { EXPECT_EQ(form->SubItem(nullptr, 2), nullptr); }

TEST(OrderedContainer, DetachChildHandsTheChildBackAlive) {
    int destroyed = 0;
    auto* detached = new TracedInteger(20, &destroyed);
    const std::unique_ptr<ordered_stobjects> list(container<ordered_stobjects>(
        0, {new TracedInteger(10, &destroyed), detached, new TracedInteger(30, &destroyed)}));

    list->DetachChild(detached);

    EXPECT_EQ(signs_of(*list), (std::vector<int32_t>{10, 30}));
    // The owner is cleared along with the place in the list, so the item can be added elsewhere or
    // deleted.
    EXPECT_EQ(detached->Owner(), nullptr);
    EXPECT_EQ(list->PositionOf(detached), 0);
    EXPECT_EQ(destroyed, 0);
    // After detaching, the list no longer destroys the item; that falls to whoever took it out.
    delete detached;
    EXPECT_EQ(destroyed, 1);
}

TEST(OrderedContainer, InsertAtPlacesTheChildAtPositionsOneToCountPlusOne) {
    struct Case {
        int32_t position;
        std::vector<int32_t> order;
    };
    // The position is the one the new child ends up at, and those from there on move up by one.
    // With three children, 4 is Count + 1 and appends.
    const Case cases[] = {
        {1, {99, 1, 2, 3}},
        {2, {1, 99, 2, 3}},
        {3, {1, 2, 99, 3}},
        {4, {1, 2, 3, 99}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const std::unique_ptr<ordered_stobjects> list(
            container<ordered_stobjects>(0, {integer(1), integer(2), integer(3)}));
        stobject* inserted = integer(99);
        list->InsertAt(inserted, c.position);
        EXPECT_EQ(signs_of(*list), c.order);
        EXPECT_EQ(inserted->Owner(), list.get());
        EXPECT_EQ(list->PositionOf(inserted), c.position);
    }
}

TEST(OrderedContainer, InsertAtGrowsAFullList) {
    const std::unique_ptr<ordered_stobjects> list(new ordered_stobjects);
    // Each insertion at the front moves all earlier children, so one lost or misplaced while the
    // list grows would show in the final order.
    for (int32_t sign = 1; sign <= 12; ++sign) list->InsertAt(integer(sign), 1);
    EXPECT_EQ(signs_of(*list), (std::vector<int32_t>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST(OrderedContainer, SwapWithEndExchangesTheChildWithTheFirstOrLast) {
    struct Case {
        int32_t child;
        bool to_first;
        std::vector<int32_t> order;
    };
    // Only two children change places: moving 2 to the end of 1 2 3 4 5 gives 1 5 3 4 2. The first
    // child sent to the front and the last sent to the end stay where they are.
    const Case cases[] = {
        {3, true, {3, 2, 1, 4, 5}},  {2, false, {1, 5, 3, 4, 2}}, {2, true, {2, 1, 3, 4, 5}},
        {4, false, {1, 2, 3, 5, 4}}, {5, true, {5, 2, 3, 4, 1}},  {1, false, {5, 2, 3, 4, 1}},
        {1, true, {1, 2, 3, 4, 5}},  {5, false, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.child) + (c.to_first ? " to first" : " to last"));
        const std::unique_ptr<ordered_stobjects> list(
            container<ordered_stobjects>(0, {integer(1), integer(2), integer(3), integer(4), integer(5)}));
        list->SwapWithEnd(list->ChildBySign(c.child), c.to_first);
        EXPECT_EQ(signs_of(*list), c.order);
    }
}

TEST(Ownership, DeletingAContainerDestroysItsWholeSubtree) {
    int destroyed = 0;
    // Three traced items hang below this branch, one of them a level deeper, so a deletion that
    // stopped at the direct children would count only 2. The containers themselves are not
    // counted.
    auto* branch =
        container<sorted_stobjects>(5, {new TracedInteger(1, &destroyed), new TracedInteger(2, &destroyed),
                                        container<ordered_stobjects>(3, {new TracedInteger(1, &destroyed)})});
    auto root = std::make_unique<ordered_stobjects>();
    root->AddChild(new TracedInteger(4, &destroyed));
    root->AddChild(branch);

    // Takes the branch out of the list and destroys it, so branch must not be used afterwards.
    root->DeleteChild(branch);
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(signs_of(*root), (std::vector<int32_t>{4}));

    root.reset();
    // The three from the branch and the one that was left in the root.
    EXPECT_EQ(destroyed, 4);
}

TEST(Ownership, SortedDeleteChildDestroysOnlyThatChild) {
    int destroyed = 0;
    // Stands in the middle, so its neighbours show that the gap is closed and that neither of them
    // is destroyed.
    auto* doomed = new TracedInteger(20, &destroyed);
    const std::unique_ptr<sorted_stobjects> list(
        container<sorted_stobjects>(0, {new TracedInteger(10, &destroyed), doomed, new TracedInteger(30, &destroyed)}));

    list->DeleteChild(doomed);

    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(signs_of(*list), (std::vector<int32_t>{10, 30}));
}

TEST(Clone, DeepCopyOfAFormEqualsItAndSharesNothing) {
    // Never given a value, so its Value() is null and not an empty text; the copy has to keep that
    // difference.
    auto* absent = new string_stobject;
    absent->SetSign(12);
    auto* flag = MakeItem(KindBoolean, 9);
    // New booleans hold true, so false shows that the value is copied and not merely left at its
    // default.
    static_cast<boolean_stobject*>(flag)->SetValue(0);
    auto* letter = MakeItem(KindCharacter, 10);
    static_cast<character_stobject*>(letter)->SetValue('Z');
    auto* number = MakeItem(KindDouble, 11);
    static_cast<double_stobject*>(number)->SetValue(2.5);
    auto* widgets = container<ordered_stobjects>(
        51, {container<sorted_stobjects>(1, {text(8, "OK")}), integer(7, 1), integer(7, 2)});
    // Gives the form an owner, so that the check for a copy without one means something.
    auto root = std::make_unique<ordered_stobjects>();
    // Holds value items of every kind the test file makes, a nested list with a repeated sign, a
    // string without a value and an empty container, so that a single comparison of shapes covers
    // them together.
    auto* form = container<sorted_stobjects>(
        10001, {widgets, integer(7, -5), text(8, "OK"), flag, letter, number, absent, container<sorted_stobjects>(60)});
    root->AddChild(form);

    const std::unique_ptr<stobject> copy(form->Clone());

    EXPECT_EQ(shape_of(*copy), shape_of(*form));
    EXPECT_EQ(copy->Owner(), nullptr);
    auto& copied = static_cast<compound_stobject&>(*copy);
    // The copy's children have to name the copy as their owner; pointing back to the original
    // would go wrong once either tree changes.
    EXPECT_EQ(copied.ItemAt(1)->Owner(), &copied);
    EXPECT_NE(copied.ChildBySign(51), widgets);
    // Checked on its own because the shape shows a missing text and an empty one alike.
    EXPECT_EQ(static_cast<string_stobject*>(copied.ChildBySign(12))->Value(), nullptr);

    auto* copied_text = static_cast<string_stobject*>(copied.ChildBySign(8));
    // If both strings shared one buffer, this change would show in the original too.
    copied_text->SetValue("changed");
    EXPECT_STREQ(static_cast<string_stobject*>(form->ChildBySign(8))->Value(), "OK");
}

TEST(Clone, CopiesOfContainersKeepTheirChildrenInOrder) {
    // The first and last child share the sign 30, so the check below compares values: signs alone
    // would not reveal that the two had been exchanged.
    const std::unique_ptr<ordered_stobjects> ordered(
        container<ordered_stobjects>(3, {integer(30, 1), integer(10, 2), integer(30, 3)}));
    const std::unique_ptr<sorted_stobjects> sorted(
        container<sorted_stobjects>(4, {integer(30), integer(10), integer(20)}));

    const std::unique_ptr<stobject> ordered_copy(ordered->Clone());
    const std::unique_ptr<stobject> sorted_copy(sorted->Clone());

    EXPECT_EQ(ordered_copy->Tag(), KindOrdered);
    EXPECT_EQ(ordered_copy->Sign(), 3);
    EXPECT_EQ(values_of(static_cast<compound_stobject&>(*ordered_copy)), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(sorted_copy->Tag(), KindSorted);
    EXPECT_EQ(signs_of(static_cast<compound_stobject&>(*sorted_copy)), (std::vector<int32_t>{10, 20, 30}));
}

TEST(Prototypes, NewItemsOfEachKindHoldThePrototypeValue) {
    struct Case {
        int32_t kind;
        const char* value_text;  // null for containers
    };
    // A new string has an empty value text while its Value() is null, which the end of the test
    // checks. A new boolean starts as true, and a double is written with seven decimals.
    const Case cases[] = {
        {KindOrdered, nullptr}, {KindSorted, nullptr}, {KindInteger, "0"},        {KindString, ""},
        {KindBoolean, "true"},  {KindCharacter, ""},   {KindDouble, "0.0000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::unique_ptr<stobject> item(MakeItem(c.kind, 42));
        EXPECT_EQ(item->Tag(), c.kind);
        EXPECT_EQ(item->Sign(), 42);
        EXPECT_EQ(item->Owner(), nullptr);
        if (c.value_text) {
            EXPECT_STREQ(static_cast<simple_stobject&>(*item).ValueText(), c.value_text);
        } else {
            EXPECT_EQ(static_cast<compound_stobject&>(*item).Count(), 0);
        }
    }
    const std::unique_ptr<stobject> string(MakeItem(KindString, 1));
    EXPECT_EQ(static_cast<string_stobject&>(*string).Value(), nullptr);
}

TEST(Prototypes, UnknownKindsRaiseBadObjectTagWithTheKind) {
    // 0, 3, 9 and 15 lie right beside the known kinds 1, 2 and 10 to 14, where a range check that
    // is off by one would fail.
    for (int32_t kind : {0, 3, 9, 15, -1, 255}) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(IsKnownKind(kind));
        try {
            PrototypeOfKind(kind);
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test too.
            ADD_FAILURE() << "no failure raised";
        } catch (const mexception& failure) {
            EXPECT_EQ(failure.kind, mexception::BadObjectTag);
            EXPECT_EQ(failure.value, kind);
        }
        // The same unknown kind gives null through the export, with no exception reaching the
        // caller.
        EXPECT_EQ(vlf_create_property(kind, 1, nullptr), nullptr);
    }
}

// A list owned by the test, filled through the exports.
class ItemExports : public ::testing::Test {
protected:
    ItemHandle add(ValueKind kind, PropertySign sign, const char* value) {
        return vlf_add_property(handle(list.get()), kind, sign, value);
    }

    // Ordered, so the tests may add several items under one sign, as the loops over cases do.
    std::unique_ptr<stobject> list{MakeItem(KindOrdered, 0)};
};

TEST_F(ItemExports, TypedGettersReadTheIntegralKindsAlikeAndNothingOfOtherKinds) {
    struct Case {
        ValueKind kind;
        const char* value;
        int32_t integral;
        const char* string;
        double number;
    };
    // The three integral getters return the stored number as it is, so asking for the boolean of
    // integer 65 gives 65 and not 1. A string "12" is not parsed and gives 0, and a double is not
    // rounded to an integer.
    const Case cases[] = {
        {KindInteger, "65", 65, nullptr, 0.0},   {KindBoolean, "false", 0, nullptr, 0.0},
        {KindBoolean, "true", 1, nullptr, 0.0},  {KindCharacter, "Z", 'Z', nullptr, 0.0},
        {KindString, "12", 0, "12", 0.0},        {KindDouble, "2.5", 0, nullptr, 2.5},
        {KindOrdered, nullptr, 0, nullptr, 0.0}, {KindSorted, nullptr, 0, nullptr, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + (c.value ? c.value : ""));
        // Earlier items stay in the list under the same sign, so the handle just returned is used
        // and not a lookup.
        ItemHandle item = add(c.kind, 1, c.value);
        EXPECT_EQ(vlf_get_prop_int(item), c.integral);
        EXPECT_EQ(vlf_get_prop_boo(item), c.integral);
        EXPECT_EQ(vlf_get_prop_char(item), static_cast<char>(c.integral));
        EXPECT_STREQ(vlf_get_prop_str(item), c.string);
        EXPECT_EQ(vlf_get_prop_double(item), c.number);
    }
}

TEST_F(ItemExports, TypedSettersChangeOnlyItemsOfTheirOwnKind) {
    struct Setter {
        ValueKind kind;
        std::function<void(ItemHandle)> set;
        const char* value_text;
    };
    // Each setter writes a value that differs from that of the target of its kind, so a setter
    // that did nothing would be noticed.
    const Setter setters[] = {
        {KindInteger, [](ItemHandle item) { vlf_set_prop_int(item, 321); }, "321"},
        {KindString, [](ItemHandle item) { vlf_set_prop_str(item, "changed"); }, "changed"},
        {KindBoolean, [](ItemHandle item) { vlf_set_prop_boo(item, 0); }, "false"},
        {KindCharacter, [](ItemHandle item) { vlf_set_prop_char(item, 'q'); }, "q"},
        {KindDouble, [](ItemHandle item) { vlf_set_prop_double(item, 9.75); }, "9.7500000"},
    };
    struct Target {
        ValueKind kind;
        const char* value;
        const char* value_text;
    };
    const Target targets[] = {
        {KindInteger, "5", "5"},   {KindString, "text", "text"},     {KindBoolean, "true", "true"},
        {KindCharacter, "c", "c"}, {KindDouble, "1.5", "1.5000000"},
    };
    for (const Target& target : targets) {
        for (const Setter& setter : setters) {
            SCOPED_TRACE("setter of kind " + std::to_string(setter.kind) + " on kind " + std::to_string(target.kind));
            // Five setters meet five targets, each pair on a new item. Only the five pairs of
            // equal kind may change the value.
            ItemHandle item = add(target.kind, 1, target.value);
            setter.set(item);
            EXPECT_STREQ(vlf_get_simple_item_value(item),
                         setter.kind == target.kind ? setter.value_text : target.value_text);
        }
    }
    for (ValueKind kind : {KindOrdered, KindSorted}) {
        // This name hides the fixture's list. Every setter is tried on the empty container, which
        // then has to take a child and give back its value as usual.
        ItemHandle list = add(kind, 2, nullptr);
        for (const Setter& setter : setters) setter.set(list);
        vlf_add_property(list, KindInteger, 3, "4");
        EXPECT_EQ(vlf_get_children_count(list), 1);
        EXPECT_EQ(vlf_get_prop_int(vlf_item_by_position(list, 1)), 4);
    }
}

TEST_F(ItemExports, SetPropStrWithoutATextKeepsTheValue) {
    ItemHandle item = add(KindString, 1, "kept");
    vlf_set_prop_str(item, nullptr);
    EXPECT_STREQ(vlf_get_prop_str(item), "kept");
    // An empty text is a value and replaces the old one; only null leaves it alone.
    vlf_set_prop_str(item, "");
    EXPECT_STREQ(vlf_get_prop_str(item), "");
}

TEST_F(ItemExports, ContainerFunctionsOnAValueItemGiveNoneAndValueFunctionsOnAContainerToo) {
    ItemHandle value = add(KindInteger, 7, "1");
    ItemHandle list = add(KindOrdered, 8, nullptr);
    const PropertySign path[] = {7};

    // Asked for its own sign, the item must not return itself: a value item has nothing below it.
    EXPECT_EQ(vlf_get_prop(value, 7), nullptr);
    EXPECT_EQ(vlf_get_sub_prop(value, path, 1), nullptr);
    EXPECT_EQ(vlf_get_children_count(value), 0);
    EXPECT_EQ(vlf_get_first_prop_position(value), 0);
    EXPECT_EQ(vlf_get_next_prop_position(value, 0), 0);
    EXPECT_EQ(vlf_item_by_position(value, 1), nullptr);
    // Passing the item as both container and child shows that it does not count as its own child.
    EXPECT_EQ(vlf_find_item_position(value, value), 0);
    EXPECT_EQ(vlf_get_simple_item_value(list), nullptr);
    // 0 reports that the value was refused, since a container has no value text to set.
    EXPECT_EQ(vlf_set_simple_item_value(list, "1"), 0);
}

TEST_F(ItemExports, AddPropertyOnAValueItemAddsToItsContainer) {
    ItemHandle value = add(KindString, 3, "x");

    ItemHandle added = vlf_add_property(value, KindInteger, 7, "12");

    ASSERT_NE(added, nullptr);
    // The new item becomes a sibling of the value, not a child, and an ordered container puts it
    // at the end.
    EXPECT_EQ(vlf_get_parent_prop(added), handle(list.get()));
    EXPECT_EQ(vlf_get_children_count(handle(list.get())), 2);
    EXPECT_EQ(vlf_item_by_position(handle(list.get()), 2), added);
    EXPECT_EQ(vlf_get_item_sign(added), 7);
    EXPECT_EQ(vlf_get_item_tag(added), KindInteger);
    EXPECT_EQ(vlf_get_prop_int(added), 12);
}

TEST_F(ItemExports, AddPropertyOnAValueItemOfAFormPlacesTheNewItemBySign) {
    ItemHandle form = add(KindSorted, 10001, nullptr);
    // 30 goes in before 10 and 20 is added through the neighbour, so the result 10 20 30 comes
    // from the signs and not from the order of the calls.
    vlf_add_property(form, KindInteger, 30, nullptr);
    ItemHandle neighbour = vlf_add_property(form, KindInteger, 10, nullptr);

    vlf_add_property(neighbour, KindString, 20, "mid");

    EXPECT_EQ(signs_of(static_cast<compound_stobject&>(*item_of(form))), (std::vector<int32_t>{10, 20, 30}));
}

TEST_F(ItemExports, AddPropertyOfABooleanKeepsTrueWhenTheTextIsRefused) {
    struct Case {
        const char* value;
        int32_t expected;
    };
    // Case does not matter: "FALSE" gives 0. "yes", an empty text and null are refused, and the
    // item is still made, with the true that new booleans hold.
    const Case cases[] = {{"yes", 1}, {nullptr, 1}, {"", 1}, {"FALSE", 0}, {"True", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(null)");
        EXPECT_EQ(vlf_get_prop_boo(add(KindBoolean, 5, c.value)), c.expected);
    }
}

TEST_F(ItemExports, AddPropertyOfAnUnknownKindGivesNullAndAddsNothing) {
    // This one item makes the count 1, and it lets the loop try both ways of adding: onto the
    // container and onto a value inside it.
    ItemHandle value = add(KindInteger, 1, "1");
    for (ValueKind kind : {0, 3, 9, 15, -1}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(vlf_add_property(handle(list.get()), kind, 2, "1"), nullptr);
        EXPECT_EQ(vlf_add_property(value, kind, 2, "1"), nullptr);
        EXPECT_EQ(vlf_get_children_count(handle(list.get())), 1);
    }
}

TEST_F(ItemExports, SetItemSignAsksTheContainer) {
    // Without a container there is nothing to accept the change, so it is refused and the sign
    // stays 5.
    const std::unique_ptr<stobject> loose(MakeItem(KindInteger, 5));
    EXPECT_EQ(vlf_set_item_sign(handle(loose.get()), 9), 0);
    EXPECT_EQ(loose->Sign(), 5);

    ItemHandle repeated = add(KindInteger, 7, nullptr);
    add(KindInteger, 8, nullptr);
    // An ordered container accepts a sign that another child already has.
    EXPECT_EQ(vlf_set_item_sign(repeated, 8), 1);
    EXPECT_EQ(vlf_get_item_sign(repeated), 8);

    ItemHandle form = add(KindSorted, 10001, nullptr);
    ItemHandle low = vlf_add_property(form, KindInteger, 1, nullptr);
    vlf_add_property(form, KindInteger, 2, nullptr);
    EXPECT_EQ(vlf_set_item_sign(low, 2), 0);
    // Refused even though the item has this sign already, as with SetChildSign on a sorted
    // container.
    EXPECT_EQ(vlf_set_item_sign(low, 1), 0);
    EXPECT_EQ(vlf_set_item_sign(low, 3), 1);
    // Sign 3 passes the sibling's 2, so the item has moved from the first position to the second.
    EXPECT_EQ(vlf_item_by_position(form, 2), low);
}

TEST_F(ItemExports, DeletePropertyDestroysOnlyItemsThatHaveAContainer) {
    int destroyed = 0;
    auto* kept = new TracedInteger(1, &destroyed);
    auto* doomed = new TracedInteger(2, &destroyed);
    vlf_add_prop(handle(list.get()), handle(kept));
    vlf_add_prop(handle(list.get()), handle(doomed));

    vlf_delete_property(nullptr);
    // Once removed, the item has no container, so the deletion after it does nothing and the test
    // still owns the item.
    vlf_remove_property(handle(kept));
    vlf_delete_property(handle(kept));
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(kept->Owner(), nullptr);

    // This item is still in the list, so it is both taken out and destroyed; its handle must not
    // be used again.
    vlf_delete_property(handle(doomed));
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(vlf_get_children_count(handle(list.get())), 0);

    delete kept;
    EXPECT_EQ(destroyed, 2);
}

TEST(ItemsDeathTest, CallerErrorsThatWouldCorruptTheTreeStopWithAnAssertion) {
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* message;
    };
    // Each call runs in a child process that ends at the assertion, so the parent's memory is
    // untouched and the items made there need no cleaning up. The message is a pattern that only
    // has to occur somewhere in the error output.
    const Case cases[] = {
        {"adding an item that has a container",
         [] {
             ordered_stobjects first, second;
             stobject* child = integer(1);
             first.AddChild(child);
             vlf_add_prop(handle(&second), handle(child));
         },
         "new_child, unit loomstore"},
        {"adding a repeated sign to a sorted container",
         [] {
             sorted_stobjects list;
             // The first addition is valid; it is the second one with the same sign that stops the
             // program.
             list.AddChild(integer(1));
             list.AddChild(integer(1));
         },
         "_only_once"},
        {"inserting into a sorted container",
         [] {
             sorted_stobjects list;
             // In a sorted container the sign decides the place, so a caller cannot choose a
             // position, not even a valid one.
             vlf_insert_at_position(handle(&list), handle(integer(1)), 1);
         },
         "own, unit loomstore"},
        {"removing a child of a sorted container",
         [] {
             sorted_stobjects list;
             stobject* child = integer(1);
             list.AddChild(child);
             // Removing without destroying works for children of ordered containers; a sorted one
             // stops here.
             vlf_remove_property(handle(child));
         },
         "oo, unit loomstore"},
        {"inserting at position 0",
         [] {
             ordered_stobjects list;
             // Positions count from 1, so 0 is out of range even for an empty list.
             list.InsertAt(integer(1), 0);
         },
         "position, unit loomstore"},
        {"inserting after Count + 1",
         [] {
             ordered_stobjects list;
             list.AddChild(integer(1));
             // With one child, position 2 would append; 3 would leave a gap.
             list.InsertAt(integer(2), 3);
         },
         "position, unit loomstore"},
        {"inserting an item already there",
         [] {
             ordered_stobjects list;
             stobject* child = integer(1);
             list.AddChild(child);
             list.InsertAt(child, 1);
         },
         "new_child, unit loomstore"},
        {"deleting an item that is not a child",
         [] {
             ordered_stobjects list;
             // Lives on the stack, so the list must stop before it tries to destroy it.
             integer_stobject stranger;
             list.DeleteChild(&stranger);
         },
         "child, unit loomstore"},
        {"detaching an item that is not a child",
         [] {
             ordered_stobjects list;
             // One real child makes sure that the search fails because of the stranger and not
             // because the list is empty.
             list.AddChild(integer(1));
             integer_stobject stranger;
             list.DetachChild(&stranger);
         },
         "child, unit loomstore"},
        {"swapping in an empty container",
         [] {
             // An empty list has no first or last child to swap with, so this is caught by the
             // same check as an unknown item.
             ordered_stobjects list;
             integer_stobject stranger;
             list.SwapWithEnd(&stranger, true);
         },
         "child, unit loomstore"},
        {"swapping an item that is not a child",
         [] {
             ordered_stobjects list;
             list.AddChild(integer(1));
             integer_stobject stranger;
             list.SwapWithEnd(&stranger, false);
         },
         "child, unit loomstore"},
        {"a null text", [] { integer_stobject().SetValueText(nullptr); }, "text, unit loomstore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DEATH(c.call(), c.message);
    }
}

}  // namespace
