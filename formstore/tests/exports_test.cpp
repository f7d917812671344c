/*
 * Checks the exported vlf_ functions on a small base: what a failed open leaves behind, how a move
 * reorders a container, and that certain misuses stop the program. The fixture builds the base in
 * its member initialisers and closes it in its destructor, so the tests share its handles and free
 * nothing themselves. Moves and misuses are driven by tables, whose rows hold the expected order
 * as a text or the expected assertion as a pattern.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "loomstore.h"

namespace {

constexpr ValueKind kind_ordered = 1;
constexpr ValueKind kind_sorted = 2;
constexpr ValueKind kind_integer = 10;

// A base with one form; the form holds an ordered and a sorted container, and a value.
class ExportsTest : public ::testing::Test {
public:
    ~ExportsTest() override { vlf_close_base(base); }

    std::string signs_of(ItemHandle container) const {
        std::string text;
        // Positions count from 1, so the 0 given after the last child, or at once for an empty
        // container, ends the walk.
        for (ItemPosition p = vlf_get_first_prop_position(container); p; p = vlf_get_next_prop_position(container, p))
            text += (text.empty() ? "" : " ") + std::to_string(vlf_get_item_sign(vlf_item_by_position(container, p)));
        return text;
    }

    // Members are initialised in the order of declaration, and each needs a handle made above it:
    // the base before the form, the form before its items.
    FormBaseHandle base = vlf_new_base("P", 0xEFFE);
    ItemHandle form = vlf_add_form(base, "A", 1, "Main");
    ItemHandle value = vlf_add_property(form, kind_integer, 3, "5");
    ItemHandle ordered = vlf_add_property(form, kind_ordered, 51, nullptr);
    ItemHandle sorted = vlf_add_property(form, kind_sorted, 52, nullptr);
};

TEST_F(ExportsTest, OpeningANameThatIsNeitherResourceNorFileLeavesNoCurrentBase) {
    vlf_set_current_base(base);
    vlf_add_anchor(vlf_add_property(ordered, 11, 150, "acts"));
    ASSERT_EQ(vlf_get_anchors_count(nullptr), 1);
    const std::string missing = (std::filesystem::path(::testing::TempDir()) / "no-such-folder" / "base.vlf").string();

    EXPECT_EQ(vlf_open_base(missing.c_str()), nullptr);
    EXPECT_EQ(vlf_open_base(nullptr), nullptr);

    // The base is still open, yet even when it is named outright its count is 0 after the failed
    // opens.
    EXPECT_EQ(vlf_get_anchors_count(base), 0);
    EXPECT_EQ(vlf_find_anchor_by_name("acts"), nullptr);
}

// A row is compared with the text of signs_of, so signs_after needs single spaces and none at
// either end.
struct MoveCase {
    const char* name;
    ValueKind container_kind;
    PropertySign moved;
    bool to_first;
    const char* signs_after;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MovePropTest : public ExportsTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MovePropTest, SwapsWithTheFirstOrLastChildOfAnOrderedContainer) {
    ItemHandle container = GetParam().container_kind == kind_ordered ? ordered : sorted;
    // Added in rising order, the signs equal the positions in both containers before the move.
    for (PropertySign sign = 1; sign <= 5; ++sign) vlf_add_property(container, kind_integer, sign, "0");

    vlf_move_prop(vlf_get_prop(container, GetParam().moved), GetParam().to_first);

    EXPECT_EQ(signs_of(container), GetParam().signs_after);
}

// A move is an exchange, not a shift: sending 4 to the front of 1 2 3 4 5 gives 4 2 3 1 5, where a
// shift would give 4 1 2 3 5. The sorted container keeps its order.
INSTANTIATE_TEST_SUITE_P(Exports, MovePropTest,
                         ::testing::Values(MoveCase{"ToFirst", kind_ordered, 4, true, "4 2 3 1 5"},
                                           MoveCase{"ToLast", kind_ordered, 2, false, "1 5 3 4 2"},
                                           MoveCase{"NeighbourToFirst", kind_ordered, 2, true, "2 1 3 4 5"},
                                           MoveCase{"LastToFirst", kind_ordered, 5, true, "5 2 3 4 1"},
                                           MoveCase{"FirstToFirst", kind_ordered, 1, true, "1 2 3 4 5"},
                                           MoveCase{"LastToLast", kind_ordered, 5, false, "1 2 3 4 5"},
                                           MoveCase{"InSortedContainer", kind_sorted, 4, true, "1 2 3 4 5"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CallerError {
    const char* name;
    std::function<void(ExportsTest&)> call;
    const char* message;
};

void PrintTo(const CallerError& c, std::ostream* os) { *os << c.name; }

class ExportsDeathTest : public ExportsTest, public ::testing::WithParamInterface<CallerError> {};

TEST_P(ExportsDeathTest, CallerErrorStopsWithTheStoreAssertion) {
    // The threadsafe style starts the test program anew for the child process, so the fixture is
    // built again there and the parent's base is untouched by the call.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(GetParam().call(*this), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Exports, ExportsDeathTest,
    ::testing::Values(
        CallerError{"CloseNullBase", [](ExportsTest&) { vlf_close_base(nullptr); },
                    "Assertion failed: vlb, unit loomstore, line [0-9]+"},
        CallerError{"InsertItemThatHasAContainer",
                    [](ExportsTest& t) {
                        // Position 1 is in range here, so what trips the assertion is that the
                        // value already belongs to the form.
                        vlf_add_property(t.ordered, kind_integer, 1, "1");
                        vlf_insert_at_position(t.ordered, t.value, 1);
                    },
                    "Assertion failed: new_child, unit loomstore"},
        CallerError{"AddOntoValueWithoutContainer",
                    [](ExportsTest&) {
                        // Adding onto a value item means adding to its container, and a freshly
                        // created property has none.
                        vlf_add_property(vlf_create_property(kind_integer, 1, "1"), kind_integer, 2, "2");
                    },
                    "Assertion failed: stobj, unit loomstore"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
