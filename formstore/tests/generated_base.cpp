/*
 * Fills a new base with pseudo-random forms until a given number of items is used up. One number
 * stream feeds every choice, so the order and count of the draws are part of the result: one more
 * draw, or a changed range, alters what follows and with it any file kept for comparison. A
 * countdown shared by the filling methods is lowered once for each item made and checked before
 * the next, which ends all the nested loops together.
 */
#include "generated_base.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

enum Kind : ValueKind { Ordered = 1, Sorted = 2, Integer = 10, String = 11, Boolean = 12, Character = 13, Double = 14 };

constexpr int32_t named_project = 0xEFFE;
constexpr PropertySign widgets_sign = 51;
// Signs for a form's own properties start above this, at 61 or more, so they cannot meet the
// widget list's 51. Six steps of at most 9 end at 114, below the anchor sign.
constexpr PropertySign first_form_property_sign = 60;
constexpr PropertySign anchor_sign = 150;
constexpr PropertySign reference_sign = 151;
constexpr PropertySign highest_property_sign = 400;
constexpr PropertySign widget_kinds = 12;
constexpr int forms_per_class = 6;
constexpr int deepest_nesting = 6;

// splitmix64: the same numbers from the same seed whatever the standard library.
class Numbers {
public:
    explicit Numbers(uint64_t seed) : state(seed) {}

    uint64_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // From low to high, both included.
    int32_t between(int32_t low, int32_t high) {
        // The span is taken in 64 bits because high - low may not fit in 32. For -1000 to 1000 it
        // is 2001, the remainder runs from 0 to 2000, and adding low gives the range. low must not
        // exceed high.
        return low + static_cast<int32_t>(next() % static_cast<uint64_t>(int64_t{high} - low + 1));
    }
    bool chance(int percent) { return between(1, 100) <= percent; }

private:
    uint64_t state;
};

// The literal before "bersicht" is split because b and e are hex digits and would be read as part
// of the escape. Adding or removing a word changes what later draws pick.
constexpr const char* words[] = {
    "OK", "Cancel", "Name", "Customer", "Address", "Total", "Amount", "Date", "Order", "Help",
    "R&D", "a < b", "x > y", "\"quoted\"", "it's", "tab\there", "caf\xC3\xA9", "\xE2\x82\xAC 5",
    "\xF0\x9F\x98\x80", ("\xC3\x9C" "bersicht"), "line", "[ok]", "50%", "C:\\path\\file", "--",
};

class Generator {
public:
    Generator(uint64_t seed, int32_t item_count) : numbers(seed), left(item_count) {}

    void Fill(FormBaseHandle base) {
        // Forms are not counted as items. Each pass uses up at least one item, so the loop ends; a
        // count of 0 makes no form.
        for (int form = 0; left > 0; ++form) {
            const std::string class_name = ClassName(form / forms_per_class);
            const int32_t form_id = form % forms_per_class + 1;
            // Form 13 becomes id 2 of CLASS_000002 with an alias of two words. Every fifth form
            // has an empty alias and draws nothing for it.
            const std::string alias = form % 5 == 0 ? "" : Text(1 + form % 3);
            ItemHandle item = vlf_add_form(base, class_name.c_str(), form_id, alias.c_str());
            FillForm(item);
        }
    }

private:
    // Numbered to sort in the order made, so that the forms' signs follow the class order, as a
    // base read from XML numbers them.
    static std::string ClassName(int number) {
        std::string digits = std::to_string(number);
        // The min keeps the subtraction from wrapping below zero once a number has more than six
        // digits.
        return "CLASS_" + std::string(6 - std::min<std::size_t>(digits.size(), 6), '0') + digits;
    }

    // A form: a few properties, then a list of widgets, each a sorted container of its own.
    void FillForm(ItemHandle form) {
        PropertySign sign = first_form_property_sign;
        for (int count = numbers.between(2, 6); count > 0 && left > 0; --count)
            AddItem(form, NextSign(sign), 1);
        if (left == 0) return;
        // The widget list is an item too. If it takes the last one, it stays empty.
        --left;
        ItemHandle widgets = vlf_add_property(form, Ordered, widgets_sign, nullptr);
        for (int count = numbers.between(4, 20); count > 0 && left > 0; --count) {
            --left;
            // Widget signs may repeat, which the ordered list accepts. The widget is counted
            // before its contents, so it may stay empty as well.
            FillContainer(vlf_add_property(widgets, Sorted, numbers.between(1, widget_kinds), nullptr), Sorted, 2);
        }
    }

    void FillContainer(ItemHandle container, Kind kind, int depth) {
        // Eight steps of at most 9 reach 72, so signs in a sorted container stay clear of the
        // anchor and reference signs.
        PropertySign sign = 0;
        for (int count = numbers.between(1, 8); count > 0 && left > 0; --count)
            AddItem(container, kind == Sorted ? NextSign(sign) : AnySign(), depth);
    }

    void AddItem(ItemHandle container, PropertySign sign, int depth) {
        --left;
        const int pick = numbers.between(1, 100);
        // At the deepest level a pick of 15 or less falls through to the string branch, so nesting
        // ends there.
        if (pick <= 15 && depth < deepest_nesting) {
            const Kind kind = numbers.chance(70) ? Sorted : Ordered;
            FillContainer(vlf_add_property(container, kind, sign, nullptr), kind, depth + 1);
        } else if (pick <= 45) {
            vlf_set_prop_str(vlf_add_property(container, String, sign, nullptr), Text(numbers.between(1, 4)).c_str());
        } else if (pick <= 70) {
            vlf_set_prop_int(vlf_add_property(container, Integer, sign, nullptr), Integral());
        } else if (pick <= 80) {
            vlf_set_prop_boo(vlf_add_property(container, Boolean, sign, nullptr), numbers.chance(50));
        } else if (pick <= 88) {
            vlf_set_prop_char(vlf_add_property(container, Character, sign, nullptr), Letter());
        } else {
            vlf_set_prop_double(vlf_add_property(container, Double, sign, nullptr), Fraction());
        }
    }

    // Rising signs with gaps, as a sorted container needs them.
    PropertySign NextSign(PropertySign& last) { return last += numbers.between(1, 9); }

    // Any sign but those of anchors and references, which the store treats apart.
    PropertySign AnySign() {
        const PropertySign sign = numbers.between(1, highest_property_sign);
        // 150 becomes 152 and 151 becomes 153, so neither reserved sign comes out.
        return sign == anchor_sign || sign == reference_sign ? sign + 2 : sign;
    }

    std::string Text(int word_count) {
        std::string text;
        for (int word = 0; word < word_count; ++word) {
            if (word) text += ' ';
            text += words[numbers.between(0, static_cast<int32_t>(std::size(words)) - 1)];
        }
        return text;
    }

    int32_t Integral() {
        switch (numbers.between(0, 3)) {
            case 0: return numbers.between(0, 9);
            case 1: return numbers.between(-1000, 1000);
            case 2: return numbers.between(0, 1 << 20);
            // Keeps the low 32 bits of the draw, so negative and very large values occur too.
            default: return static_cast<int32_t>(numbers.next());
        }
    }

    char Letter() {
        constexpr const char letters[] = "aZ9 &<>\"'\t\xE9\xFF\x80";
        // sizeof counts the closing zero, so the last index is two less: 14 bytes give 0 to 12,
        // and the zero itself is never drawn.
        return letters[numbers.between(0, sizeof letters - 2)];
    }

    double Fraction() {
        switch (numbers.between(0, 3)) {
            case 0: return numbers.between(-500, 500);
            // Dividing by a power of two is exact in binary: 100 becomes 1.5625.
            case 1: return numbers.between(-100000, 100000) / 64.0;
            // The 53 bits left by the shift, divided by 2 to the 53rd, give a value from 0 to just
            // below 1.
            case 2: return static_cast<double>(numbers.next() >> 11) / 9007199254740992.0;
            default: return (numbers.next() >> 11) * 1e-300 * numbers.between(1, 1000);
        }
    }

    Numbers numbers;
    int32_t left;
};

std::string name_lines(const char* prefix, PropertySign highest) {
    std::string lines;
    for (PropertySign sign = 1; sign <= highest; ++sign)
        lines += prefix + std::to_string(sign) + ' ' + std::to_string(sign) + " 0\n";
    return lines;
}

}  // namespace

FormBaseHandle generated_base(uint64_t seed, int32_t item_count) {
    FormBaseHandle base = vlf_new_base("Generated", named_project);
    Generator(seed, item_count).Fill(base);
    return base;
}

std::string generated_property_names() { return name_lines("Field", highest_property_sign + 2); }

// Uses the same limit as the widget draw, so raising widget_kinds extends the names with it.
std::string generated_widget_names() { return name_lines("Widget", widget_kinds); }
