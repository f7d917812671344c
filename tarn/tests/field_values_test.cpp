/*
 * Checks how fields convert, add, copy and hand out their values, and which bytes they exchange
 * with the binding buffer. typed() fixes a field's kind from the start, while flat() leaves it to
 * the first value. In the layout tests save() writes the value into the description's chunk and
 * load() reads it back, relying on both the bytes and the length set there. Several tests read the
 * field again after a refused call, to show that the old value survives.
 */
#include "failure_text.h"
#include "fixed_type_catalog.h"

#include <gtest/gtest.h>

#include "fields/data_type_constants.h"
#include "fields/field.h"
#include "fields/tarn_miscellaneous.h"
#include "fields/tarn_type_convertor.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace {

using K = DATA_TYPE_CONSTANTS;

const auto catalog = std::make_shared<FixedTypeCatalog>(FixedTypeCatalog::sqlite());

// A sql_type of 0 leaves the choice to the description; SQL_SMALLINT, for instance, narrows an
// integer to two bytes in the buffer.
FIELD typed(int kind, int required = SQL_NULLABLE, int sql_type = 0) {
    return FIELD(std::make_shared<FIELD_ATTRIBUTES>(nullptr, catalog, std::nullopt, std::nullopt, std::nullopt, "f",
                                                    kind, sql_type, -1, -1, required));
}

FIELD flat() {
    return FIELD(std::make_shared<FIELD_ATTRIBUTES>(nullptr, catalog, std::nullopt, std::nullopt, std::nullopt, "p",
                                                    K::unknown_type, 0, -1, -1, SQL_NULLABLE));
}

struct TextCase {
    int kind;
    std::string text;
    std::string out;
};

// Dates are written with slashes and printed with dashes. Blanks around a word are dropped, an
// empty text is a false boolean, what follows a complete date is ignored, and a character field
// keeps the first letter, so "xyz" gives "x".
TEST(FieldConversion, TextsWrittenToFieldsOfEachKind) {
    const std::vector<TextCase> cases = {
        {K::boolean_type, "  yes ", "True"},
        {K::boolean_type, "", "False"},
        {K::boolean_type, "f", "False"},
        {K::date_type, "2001/05/12", "2001-05-12"},
        {K::date_type, "2001/05/12 and more", "2001-05-12"},
        {K::time_type, "07:05:09.5", "07:05:09.5"},
        {K::time_type, "09:05:03.25", "09:05:03.25"},
        {K::datetime_type, "2001/05/12 07:05:09", "2001-05-12 07:05:09"},
        {K::integer_type, "42", "42"},
        {K::double_type, "3.25", "3.25"},
        {K::character_type, "xyz", "x"},
    };
    for (const TextCase& c : cases) {
        FIELD field = typed(c.kind);
        field.put_string(c.text);
        EXPECT_EQ(field.out(), c.out) << c.text;
    }
}

struct FailureCase {
    int kind;
    std::string text;
    std::string failure;
};

// Code 10 marks a text of the wrong form, code 11 a proper number that does not fit: 5000000000 is
// above 2147483647. A date with dashes is refused although out() prints it that way, and an hour
// needs two digits.
TEST(FieldConversion, TextsNotOfTheirKindAreSyntaxErrors) {
    const std::vector<FailureCase> cases = {
        {K::boolean_type, "maybe", "(10) TARN_TYPE_CONVERTOR.s2b: syntax error"},
        {K::date_type, "2001-05-12", "(10) TARN_TYPE_CONVERTOR.s2d: syntax error"},
        {K::time_type, "7:05:09", "(10) TARN_TYPE_CONVERTOR.s2t: syntax error"},
        {K::datetime_type, "2001/05/12", "(10) TARN_TYPE_CONVERTOR.s2dt: syntax error"},
        {K::integer_type, "12x", "(10) TARN_TYPE_CONVERTOR.s2i: syntax error"},
        {K::integer_type, "5000000000", "(11) TARN_TYPE_CONVERTOR.s2i: out of range"},
    };
    for (const FailureCase& c : cases) {
        FIELD field = typed(c.kind);
        EXPECT_EQ(failure_of([&] { field.put_string(c.text); }), c.failure) << c.text;
        // A failed conversion stores nothing, so the new field is still null.
        EXPECT_TRUE(field.is_null());
    }
}

TEST(FieldConversion, NumbersAreTruncatedTowardZeroAndRangeChecked) {
    FIELD field = typed(K::integer_type);
    field.put_double(2.9);
    EXPECT_EQ(field.to_integer(), 2);
    field.put_double(-2.9);
    EXPECT_EQ(field.to_integer(), -2);
    EXPECT_EQ(failure_of([&] { field.put_double(5e9); }), "(11) INTEGER_FIELD.put_double: out of range");
    EXPECT_EQ(failure_of([&] { field.put_real(-3e10f); }), "(11) INTEGER_FIELD.put_real: out of range");
    EXPECT_EQ(field.to_integer(), -2);

    FIELD wide = typed(K::double_type);
    // A double field takes 1e12 as it is; the 32-bit limit applies when the value is read as an
    // integer.
    wide.put_double(1e12);
    EXPECT_EQ(failure_of([&] { (void)wide.to_integer(); }), "(11) DOUBLE_FIELD.to_integer: out of range");
}

TEST(FieldConversion, DatesAndTimestampsConvertBothWays) {
    FIELD stamp = typed(K::datetime_type);
    stamp.put_string("2001/05/12 07:05:09");
    // The extra parentheses keep the preprocessor from taking the commas inside the braces as
    // separators of macro arguments.
    EXPECT_EQ(stamp.to_date(), (Date{2001, 5, 12}));
    EXPECT_EQ(stamp.to_time(), (Time{7, 5, 9, 0}));

    FIELD day = typed(K::date_type);
    day.put_date(Date{2001, 5, 12});
    EXPECT_EQ(day.to_datetime(), (DateTime{{2001, 5, 12}, {}}));
    EXPECT_EQ(day.to_string(), "2001-05-12");
}

// An integer converts to text but not to a date, and a date takes no integer. The class named in
// the failure follows the field's kind, INTEGER_FIELD or DATE_FIELD.
TEST(FieldConversion, ConversionsOutsideTheRulesAreIllegal) {
    FIELD number = typed(K::integer_type);
    number.put_integer(7);
    EXPECT_EQ(number.to_string(), "7");
    EXPECT_EQ(failure_of([&] { (void)number.to_date(); }), "(8) INTEGER_FIELD.to_date: illegal conversion");
    EXPECT_EQ(failure_of([&] { number.put_date(Date{2001, 1, 1}); }), "(8) INTEGER_FIELD.put_date: illegal conversion");
    FIELD day = typed(K::date_type);
    EXPECT_EQ(failure_of([&] { day.put_integer(1); }), "(8) DATE_FIELD.put_integer: illegal conversion");
}

TEST(FieldConversion, NullFieldsGiveDefaultsAndPrintAsNull) {
    FIELD number = typed(K::integer_type);
    EXPECT_TRUE(number.is_null());
    // Reading a null as a number gives 0, so is_null() is needed to tell it from a stored zero.
    EXPECT_EQ(number.to_integer(), 0);
    EXPECT_EQ(number.to_string(), std::nullopt);
    EXPECT_EQ(number.out(), "<null>");
}

TEST(FieldConversion, RequiredFieldsRefuseNullExceptStringsAndDates) {
    FIELD day = typed(K::date_type, SQL_NO_NULLS);
    day.put_date(std::nullopt);
    EXPECT_TRUE(day.is_null());

    FIELD number = typed(K::integer_type, SQL_NO_NULLS);
    // A required integer holds a value from the start. Putting an absent one goes through
    // set_null, which refuses it, as the method in the message shows.
    EXPECT_FALSE(number.is_null());
    EXPECT_EQ(failure_of([&] { number.put_integer(std::nullopt); }),
              "(12) INTEGER_FIELD.set_null: value is required");
}

TEST(FieldConversion, FlatFieldTakesTheKindOfItsFirstValue) {
    FIELD field = flat();
    EXPECT_EQ(field.class_name(), "FIELD");
    field.put_integer(5);
    EXPECT_EQ(field.type(), K::integer_type);
    EXPECT_EQ(field.sql_type(), SQL_INTEGER);
    // Once the integer has fixed the kind, a date is refused as on a typed field, though the
    // failure still calls the class FIELD.
    EXPECT_EQ(failure_of([&] { field.put_date(Date{2001, 1, 1}); }), "(8) FIELD.put_date: illegal conversion");
}

TEST(FieldConversion, FlatFieldStoresADateAsTimestampWithoutDateType) {
    // With no SQL_DATE entry, the first date makes the field a timestamp, and 2001-05-12 is stored
    // as midnight of that day.
    const auto no_dates = std::make_shared<FixedTypeCatalog>(std::map<int, TypeCatalog::Entry>{{SQL_TIMESTAMP, {32, 3}}, {SQL_VARCHAR, {255, 0}}});
    FIELD field(std::make_shared<FIELD_ATTRIBUTES>(nullptr, no_dates, std::nullopt, std::nullopt, std::nullopt, "d",
                                                   K::unknown_type, 0, -1, -1, SQL_NULLABLE));
    field.put_date(Date{2001, 5, 12});
    EXPECT_EQ(field.type(), K::datetime_type);
    EXPECT_EQ(field.to_datetime(), (DateTime{{2001, 5, 12}, {}}));
}

TEST(FieldConversion, LongStringsAreCutToThePrecisionUnlessFlatAndUnbound) {
    FIELD bound = flat();
    // A bindable buffer does not grow: the text is cut to 255, the catalog's precision for
    // SQL_VARCHAR.
    bound.attributes().set_bindable(true);
    bound.put_string(std::string(300, 'a'));
    EXPECT_EQ(bound.length(), 255);

    FIELD growing = flat();
    // Without binding, the description grows with the text to 300 characters and 301 bytes, the
    // last for the closing zero.
    growing.put_string(std::string(300, 'a'));
    EXPECT_EQ(growing.length(), 300);
    EXPECT_EQ(growing.attributes().chunk().max_size(), 301);
}

// The fraction is dropped before the range counts: 2147483647.9 passes as 2147483647, whereas
// 2147483648.0 is refused. NaN compares false with both bounds, so a check that merely looks for
// values beyond them would miss it.
TEST(FieldConversion, FractionsBecomeIntegersTowardZeroWithinThirtyTwoBits) {
    const struct {
        double x;
        std::optional<int> integer;
    } cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {2147483647.9, 2147483647},
        {-2147483648.9, -2147483648},
        {2147483648.0, std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        int d2i = 0;
        const std::string failure = failure_of([&] { d2i = TARN_TYPE_CONVERTOR::d2i(c.x); });
        if (c.integer) {
            EXPECT_EQ(failure, "");
            EXPECT_EQ(d2i, *c.integer);
        } else {
            EXPECT_EQ(failure, "(11) TARN_TYPE_CONVERTOR.d2i: out of range");
        }
    }
    EXPECT_EQ(TARN_TYPE_CONVERTOR::r2i(-7.75f), -7);
}

TEST(FieldArithmetic, SumsAreStoredThroughTheFieldsWriter) {
    const struct {
        const char* what;
        int kind;
        Value start;
        std::function<void(FIELD&)> step;
        std::string out;
        std::string failure;
    } cases[] = {
        {"plus", K::integer_type, 5, [](FIELD& f) { f.plus(3); }, "8", ""},
        {"minus", K::integer_type, 5, [](FIELD& f) { f.minus(7); }, "-2", ""},
        {"null counts as 0", K::integer_type, Value{}, [](FIELD& f) { f.plus_integer(4); }, "4", ""},
        {"double keeps its fraction", K::double_type, 1.5, [](FIELD& f) { f.minus_double(0.25); }, "1.25", ""},
        {"plus on a double drops its fraction", K::double_type, 1.5, [](FIELD& f) { f.plus(2); }, "3", ""},
        {"minus of the least integer", K::integer_type, 0,
         [](FIELD& f) { f.minus(std::numeric_limits<int>::min()); }, "0", "(11) INTEGER_FIELD.minus: out of range"},
        {"plus beyond 32 bits", K::integer_type, std::numeric_limits<int>::max(), [](FIELD& f) { f.plus(1); },
         "2147483647", "(11) INTEGER_FIELD.plus: out of range"},
        {"a text takes no integer", K::string_type, std::string("7"), [](FIELD& f) { f.plus(1); }, "7",
         "(8) STRING_FIELD.put_integer: illegal conversion"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FIELD field = typed(c.kind);
        field.put(c.start);
        EXPECT_EQ(failure_of([&] { c.step(field); }), c.failure);
        EXPECT_EQ(field.out(), c.out);
    }
}

TEST(FieldCopies, DatesAndTimesAreCopiedIntoTheCallersObjects) {
    FIELD stamp = typed(K::datetime_type);
    stamp.put_datetime(DateTime{{2001, 5, 12}, {7, 5, 9, 250}});
    Date day{1999, 1, 1};
    Time time{};
    DateTime copy{};
    stamp.get_date(day);
    stamp.get_time(time);
    stamp.get_datetime(copy);
    EXPECT_EQ(day, (Date{2001, 5, 12}));
    EXPECT_EQ(time, (Time{7, 5, 9, 250}));
    EXPECT_EQ(copy, (DateTime{{2001, 5, 12}, {7, 5, 9, 250}}));

    FIELD date = typed(K::date_type);
    // The new field is null, so the date copied from the timestamp stays. A caller has to ask
    // is_null() to know whether anything was copied.
    date.get_date(day);
    EXPECT_EQ(day, (Date{2001, 5, 12})) << "a null field leaves the object as it was";
    date.put_date(Date{2024, 2, 29});
    date.get_datetime(copy);
    EXPECT_EQ(copy, (DateTime{{2024, 2, 29}, {}}));

    FIELD number = typed(K::integer_type);
    number.put_integer(1);
    EXPECT_EQ(failure_of([&] { number.get_time(time); }), "(8) INTEGER_FIELD.to_time: illegal conversion");
}

TEST(FieldExternal, TypedFieldsHandOutTheirValuesAddress) {
    FIELD number = typed(K::integer_type);
    EXPECT_EQ(number.to_external(), nullptr);
    number.put_integer(7);
    // The pointer leads to the stored value itself, so a write through it bypasses the checks of
    // the put methods.
    int* cell = static_cast<int*>(number.to_external());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(*cell, 7);
    *cell = 9;
    EXPECT_EQ(number.to_integer(), 9) << "what is written at the address is the field's value";

    FIELD text = typed(K::string_type);
    text.put_string("ab");
    EXPECT_STREQ(static_cast<const char*>(text.to_external()), "ab");

    const struct {
        const char* what;
        FIELD field;
        const char* failure;
    } refused[] = {
        {"flat", flat(), "(12) FIELD.to_external: not allowed"},
        {"date", typed(K::date_type), "(12) DATE_FIELD.to_external: not allowed"},
    };
    // Copied, since the array is const and the call is made on a field that can be changed.
    for (auto c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(failure_of([&] { c.field.to_external(); }), c.failure);
    }
}

// A text counts its characters without the closing zero. A date takes the 16 bytes of a timestamp
// structure: six two-byte parts and a four-byte fraction.
TEST(FieldSizes, SizeIsTheTextsLengthOrTheKindsSize) {
    FIELD text = typed(K::string_type);
    text.put_string("abc");
    EXPECT_EQ(text.size(), 3);
    EXPECT_EQ(typed(K::date_type).size(), 16);
    EXPECT_EQ(typed(K::boolean_type).size(), 1);
}

TEST(FieldValues, ValidObjectTypesAreValidKindsTheFieldTakes) {
    const struct {
        const char* what;
        FIELD field;
        Value v;
        bool valid;
    } cases[] = {
        {"same kind", typed(K::integer_type), 5, true},
        {"other kind", typed(K::integer_type), std::string("5"), false},
        {"no value", typed(K::integer_type), Value{}, false},
        {"empty blob", typed(K::integer_type), std::shared_ptr<BLOB>(), false},
        {"any kind on a flat field", flat(), Date{2001, 1, 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.field.valid_object_type(c.v), c.valid);
    }
}

TEST(FieldValues, AFlatFieldKeepsItsValueInItsDescription) {
    FIELD field = flat();
    // A flat field writes into the cell of its description, so whoever shares the description sees
    // the value change.
    field.put_string("x");
    EXPECT_EQ(field.attributes().value(), Value{std::string("x")});
    field.set_null();
    EXPECT_EQ(field.attributes().value(), Value{});
}

// The bytes a value leaves in the binding buffer.
std::vector<unsigned char> saved(FIELD& field) {
    field.save();
    const CHUNK& chunk = field.attributes().chunk();
    // Copies the full capacity rather than the used length, so comparisons cover the padding too,
    // and a later save does not alter the result.
    return {chunk.at_data(), chunk.at_data() + chunk.max_size()};
}

TEST(FieldLayout, ValuesLeaveTheirBytesInTheBuffer) {
    FIELD flag = typed(K::boolean_type);
    flag.put_boolean(true);
    EXPECT_EQ(saved(flag), (std::vector<unsigned char>{1}));

    // Integers take eight bytes, lowest first, with the sign carried through: -2 is
    // 0xfffffffffffffffe.
    FIELD number = typed(K::integer_type);
    number.put_integer(-2);
    EXPECT_EQ(saved(number), (std::vector<unsigned char>{0xfe, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}));

    FIELD small = typed(K::integer_type, SQL_NULLABLE, SQL_SMALLINT);
    small.put_integer(-1);
    EXPECT_EQ(saved(small)[0], 0xff);
    EXPECT_EQ(saved(small)[1], 0xff);

    FIELD real = typed(K::double_type);
    real.put_double(1.0);
    EXPECT_EQ(saved(real), (std::vector<unsigned char>{0, 0, 0, 0, 0, 0, 0xf0, 0x3f}));

    // The date part stays zero and the time begins at byte 6. The fraction goes out in
    // nanoseconds: 250 milliseconds are 250000000, or 0x0ee6b280, which is 80 b2 e6 0e with the
    // lowest byte first.
    FIELD time = typed(K::time_type);
    time.put_time(Time{7, 5, 9, 250});
    EXPECT_EQ(saved(time), (std::vector<unsigned char>{0, 0, 0, 0, 0, 0, 7, 0, 5, 0, 9, 0, 0x80, 0xb2, 0xe6, 0x0e}));

    FIELD day = typed(K::date_type);
    day.put_date(Date{2001, 5, 12});
    EXPECT_EQ(saved(day), (std::vector<unsigned char>{0xd1, 0x07, 5, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    FIELD text = typed(K::string_type);
    text.put_string("ab");
    const std::vector<unsigned char> bytes = saved(text);
    // Just the text and its closing zero are compared, not the rest of the buffer; the length of 2
    // leaves the zero out.
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 3), (std::vector<unsigned char>{'a', 'b', 0}));
    EXPECT_EQ(text.attributes().chunk().length(), 2);
}

// An empty text is sent as null, so the two cannot be told apart afterwards.
TEST(FieldLayout, EmptyStringsAndNullsGoAsTheNullIndicator) {
    FIELD text = typed(K::string_type);
    text.put_string("");
    text.save();
    EXPECT_TRUE(text.attributes().chunk().is_null_length());
    FIELD number = typed(K::integer_type);
    number.save();
    EXPECT_TRUE(number.attributes().chunk().is_null_length());
}

TEST(FieldLayout, LoadingReadsWhatSavingWrote) {
    FIELD stamp = typed(K::datetime_type);
    stamp.put_datetime(DateTime{{2024, 2, 29}, {23, 59, 58, 125}});
    stamp.save();
    // Replaces the value but not the buffer, so the result below can come only from load().
    stamp.put_datetime(DateTime{});
    stamp.load();
    EXPECT_EQ(stamp.to_datetime(), (DateTime{{2024, 2, 29}, {23, 59, 58, 125}}));

    FIELD small = typed(K::integer_type, SQL_NULLABLE, SQL_SMALLINT);
    // Plays the driver's part: both the bytes and the length are set before load(). The two bytes
    // ff ff must be widened with their sign to give -1 and not 65535.
    TARN_MISCELLANEOUS::c_poke_smallint(small.attributes().chunk().data(), -1);
    small.attributes().chunk().set_length(2);
    small.load();
    EXPECT_EQ(small.to_integer(), -1);
}

TEST(FieldLayout, ATextThatDoesNotFitTheBufferIsRefused) {
    FIELD stamp = typed(K::datetime_type);
    stamp.put_datetime(DateTime{{2001, 5, 12}, {7, 5, 9, 0}});
    stamp.save();
    const std::vector<unsigned char> before = saved(stamp);
    // The text needs 19 characters and the buffer holds 16 bytes. The refusal comes before a byte
    // is written, so the old timestamp and its length stay whole.
    EXPECT_EQ(failure_of([&] { stamp.save_string(); }), "(11) TARN_MISCELLANEOUS.poke_string: out of range");
    const CHUNK& chunk = stamp.attributes().chunk();
    EXPECT_EQ(std::vector<unsigned char>(chunk.at_data(), chunk.at_data() + chunk.max_size()), before);
    EXPECT_EQ(chunk.length(), 16);
}

TEST(FieldLayout, RealsTravelAsDoubles) {
    FIELD real = typed(K::real_type);
    real.put_real(0.5f);
    EXPECT_EQ(saved(real), (std::vector<unsigned char>{0, 0, 0, 0, 0, 0, 0xe0, 0x3f}));
    // Puts another value in the field first, so -1.5 has to come from the buffer.
    real.put_real(2.0f);
    real.attributes().chunk().set_length(8);
    TARN_MISCELLANEOUS::c_poke_double(real.attributes().chunk().data(), -1.5);
    real.load();
    EXPECT_EQ(real.to_real(), -1.5f);
}

TEST(FieldLayout, LoadingAnIntegerBeyond32BitsFails) {
    FIELD number = typed(K::integer_type);
    // The buffer carries 64 bits, so 5000000000 fits there and the limit shows only on loading.
    TARN_MISCELLANEOUS::c_poke_integer(number.attributes().chunk().data(), 5000000000);
    number.attributes().chunk().set_length(8);
    // rfind from position 0 tests how the message begins; its ending is left open.
    EXPECT_EQ(failure_of([&] { number.load(); }).rfind("(11) INTEGER_FIELD.load: ", 0), 0u);
    EXPECT_TRUE(number.is_null());
}

}  // namespace
