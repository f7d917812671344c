/*
 * Checks the order each message sorter gives, that sorting returns a copy, and where items with
 * equal keys end up. The expected orders are exact, ties included, so a sort that treats equal
 * items differently fails here even if its result is sorted.
 */
#include "msgproject/message_sorters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MessageSorters : public ::testing::Test {
protected:
    MessageSorters() {
        alert.set_name("alert");
        error.set_name("error");
    }

    MESSAGE_DSC message(const std::string& name, const std::string& code, const MESSAGE_TYPE_DSC& type,
                        const std::string& text) const {
        MESSAGE_DSC m;
        m.set_name(name);
        m.set_code(code);
        // The message gets a pointer to the type, which is why the types are members of the
        // fixture and not locals of a test.
        m.set_type(&type);
        m.set_text(text);
        return m;
    }

    static std::vector<std::string> names(const std::vector<MESSAGE_DSC>& messages) {
        std::vector<std::string> result;
        for (const auto& m : messages) result.push_back(m.name());
        return result;
    }

    MESSAGE_TYPE_DSC alert;
    MESSAGE_TYPE_DSC error;
};

// Keys compare by character codes: "MT 3" comes before "MT1" because a blank is below "1", and
// "MT10" before "MT2" because "1" is below "2". Capital "C" likewise precedes "a".
TEST_F(MessageSorters, SortACopyByTheirKey) {
    const std::vector<MESSAGE_DSC> messages = {
        message("b", "MT10", error, "%(x"),
        message("a", "MT2", error, "["),
        message("C", "MT1", alert, "z"),
        message("d", "MT 3", alert, "Z"),
    };
    const struct {
        const char* label;
        // Bound to a temporary in the braces below, which lives as long as the array does.
        const ARRAY_SORTER<MESSAGE_DSC>& sorter;
        std::vector<std::string> order;
    } cases[] = {
        {"code", ARRAY_SORTER_MESSAGES_BY_CODE(), {"d", "C", "b", "a"}},
        {"name", ARRAY_SORTER_MESSAGES_BY_NAME(), {"C", "a", "b", "d"}},
        // By the escaped text: "%(x" and "%(" sort before "Z" and "z".
        {"text", ARRAY_SORTER_MESSAGES_BY_TEXT(), {"a", "b", "d", "C"}},
        {"type, ties in the quicksort's order", ARRAY_SORTER_MESSAGES_BY_TYPE(), {"C", "d", "b", "a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(names(c.sorter.sort(messages)), c.order);
        // The input still has its first order, so the sorter worked on a copy.
        EXPECT_EQ(names(messages), (std::vector<std::string>{"b", "a", "C", "d"}));
    }
}

// All four types are equal, yet a b c d comes out as c d a b. A stable sort would keep a b c d and
// fail.
TEST_F(MessageSorters, LeaveEqualItemsInTheQuicksortsOrder) {
    const std::vector<MESSAGE_DSC> messages = {
        message("a", "X1", error, ""), message("b", "X2", error, ""),
        message("c", "X3", error, ""), message("d", "X4", error, ""),
    };
    EXPECT_EQ(names(ARRAY_SORTER_MESSAGES_BY_TYPE().sort(messages)), (std::vector<std::string>{"c", "d", "a", "b"}));
}

// Integers compared by their tens only, so that ties show where each item ends up.
class ByTens : public ARRAY_SORTER<int> {
public:
    // 21 and 23 both give 2 and so count as equal, while 11 against 21 gives 1 - 2, which is
    // negative.
    int compare(const int& a, const int& b) const override { return a / 10 - b / 10; }
};

// In 21 10 22 11 23 the tens come out as 11 10 and the twenties as 23 21 22. The numbers 1 to 7
// are all equal by tens: the middle 4 keeps its place and the other items change sides.
TEST(ArraySorter, SortsARangeInPlaceAroundItsMiddleItem) {
    const struct {
        std::vector<int> items;
        std::vector<int> sorted;
    } cases[] = {
        {{}, {}},
        {{7}, {7}},
        {{21, 10, 22, 11, 23}, {11, 10, 23, 21, 22}},
        {{50, 40, 30, 20, 10, 0}, {0, 10, 20, 30, 40, 50}},
        {{1, 2, 3, 4, 5, 6, 7}, {5, 6, 7, 4, 1, 2, 3}},
    };
    for (const auto& c : cases) EXPECT_EQ(ByTens().sort(c.items), c.sorted);
}

}  // namespace
