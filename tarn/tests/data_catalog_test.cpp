/*
 * Checks a list of fields in which each kind of data has its own typed class. The fixture fills a
 * new list for every test with one empty field per kind, and the tests then write, read, replace
 * and copy those fields by name and by number. The numbers follow the order of the kinds table, so
 * that table, the numbers in the cases and the field indexes must stay in step. Refused operations
 * are compared by their full failure text.
 */
#include "failure_text.h"
#include "fixed_type_catalog.h"

#include <gtest/gtest.h>

#include "fields/data_type_constants.h"
#include "fields/blob_field.h"
#include "fields/field_of_type.h"
#include "fields/fields.h"
#include "odbc/database.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using K = DATA_TYPE_CONSTANTS;

// Built once and shared by the fields of all the tests, through the fixture and the attributes
// made by hand.
const auto catalog = std::make_shared<FixedTypeCatalog>(FixedTypeCatalog::sqlite());

// One field of each kind, numbered in this order.
class DataCatalog : public ::testing::Test {
protected:
    // The fields are added in the order of kinds, which gives the first number 1. They are
    // nullable and get no value here, so each test starts with null fields.
    void SetUp() override {
        for (const auto& [name, kind] : kinds) {
            list.add(FIELDS::create_field(std::make_shared<FIELD_ATTRIBUTES>(
                nullptr, catalog, std::nullopt, std::nullopt, std::nullopt, name, kind, 0, 20, 0, SQL_NULLABLE)));
        }
    }
    // Gives the position in kinds counted from 1, as the list numbers its fields, or 0 for a name
    // that is not there.
    static int number(const std::string& name) {
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (kinds[i].first == name) return static_cast<int>(i) + 1;
        }
        return 0;
    }

    // Appending a kind keeps the existing numbers; inserting one in the middle shifts every later
    // field and breaks the numbers written out in the tests.
    static inline const std::vector<std::pair<std::string, int>> kinds = {
        {"s", K::string_type}, {"i", K::integer_type},  {"r", K::real_type},  {"w", K::double_type},
        {"c", K::character_type}, {"b", K::boolean_type}, {"d", K::date_type}, {"t", K::time_type},
        {"dt", K::datetime_type}, {"bl", K::blob_ascii_type}};
    // Declared before list because members are built in declaration order and list is built from
    // it.
    DATABASE database;
    FIELDS list{database, catalog};
};

TEST_F(DataCatalog, TypedWritersAndReadersByNameAndByNumber) {
    // The writers capture the shared pointer by value, so each holds its own reference to the one
    // blob of size 3.
    const auto blob = std::make_shared<BLOB>(3);
    using Write = std::function<void(FIELDS&)>;
    using Read = std::function<std::string(const FIELDS&)>;
    // Each row holds four writers, the long and the short form by name and by number, and two
    // readers that turn the value into text so that all kinds fit one table. std::to_string prints
    // six decimals, hence 0.500000 for 0.5, and a boolean prints as 1.
    const struct {
        const char* field;
        Write by_name, by_number, short_by_name, short_by_number;
        Read read_by_name, read_by_number;
        std::string expected;
    } cases[] = {
        {"s", [](FIELDS& l) { l.put_string("x", "s"); }, [](FIELDS& l) { l.put_string_no("x", 1); },
         [](FIELDS& l) { l.puts("x", "s"); }, [](FIELDS& l) { l.puts_no("x", 1); },
         [](const FIELDS& l) { return *l.at_s("s"); }, [](const FIELDS& l) { return *l.no_s(1); }, "x"},
        {"i", [](FIELDS& l) { l.put_integer(7, "i"); }, [](FIELDS& l) { l.put_integer_no(7, 2); },
         [](FIELDS& l) { l.puti(7, "i"); }, [](FIELDS& l) { l.puti_no(7, 2); },
         [](const FIELDS& l) { return std::to_string(l.at_i("i")); },
         [](const FIELDS& l) { return std::to_string(l.no_i(2)); }, "7"},
        {"r", [](FIELDS& l) { l.put_real(0.5f, "r"); }, [](FIELDS& l) { l.put_real_no(0.5f, 3); },
         [](FIELDS& l) { l.putr(0.5f, "r"); }, [](FIELDS& l) { l.putr_no(0.5f, 3); },
         [](const FIELDS& l) { return std::to_string(l.at_r("r")); },
         [](const FIELDS& l) { return std::to_string(l.no_r(3)); }, "0.500000"},
        {"w", [](FIELDS& l) { l.put_double(2.25, "w"); }, [](FIELDS& l) { l.put_double_no(2.25, 4); },
         [](FIELDS& l) { l.putd(2.25, "w"); }, [](FIELDS& l) { l.putd_no(2.25, 4); },
         [](const FIELDS& l) { return std::to_string(l.at_w("w")); },
         [](const FIELDS& l) { return std::to_string(l.no_w(4)); }, "2.250000"},
        {"c", [](FIELDS& l) { l.put_character('q', "c"); }, [](FIELDS& l) { l.put_character_no('q', 5); },
         [](FIELDS& l) { l.putc('q', "c"); }, [](FIELDS& l) { l.putc_no('q', 5); },
         [](const FIELDS& l) { return std::string(1, l.at_c("c")); },
         [](const FIELDS& l) { return std::string(1, l.no_c(5)); }, "q"},
        {"b", [](FIELDS& l) { l.put_boolean(true, "b"); }, [](FIELDS& l) { l.put_boolean_no(true, 6); },
         [](FIELDS& l) { l.putb(true, "b"); }, [](FIELDS& l) { l.putb_no(true, 6); },
         [](const FIELDS& l) { return std::to_string(l.at_b("b")); },
         [](const FIELDS& l) { return std::to_string(l.no_b(6)); }, "1"},
        {"d", [](FIELDS& l) { l.put_date(Date{2001, 5, 12}, "d"); },
         [](FIELDS& l) { l.put_date_no(Date{2001, 5, 12}, 7); },
         [](FIELDS& l) { l.putdate(Date{2001, 5, 12}, "d"); }, [](FIELDS& l) { l.putdate_no(Date{2001, 5, 12}, 7); },
         [](const FIELDS& l) { return FIELD::out_date(*l.at_d("d")); },
         [](const FIELDS& l) { return FIELD::out_date(*l.no_d(7)); }, "2001-05-12"},
        {"t", [](FIELDS& l) { l.put_time(Time{7, 5, 9, 0}, "t"); },
         [](FIELDS& l) { l.put_time_no(Time{7, 5, 9, 0}, 8); },
         [](FIELDS& l) { l.puttime(Time{7, 5, 9, 0}, "t"); }, [](FIELDS& l) { l.puttime_no(Time{7, 5, 9, 0}, 8); },
         [](const FIELDS& l) { return FIELD::out_time(*l.at_t("t")); },
         [](const FIELDS& l) { return FIELD::out_time(*l.no_t(8)); }, "07:05:09"},
        {"dt", [](FIELDS& l) { l.put_datetime(DateTime{{2001, 5, 12}, {}}, "dt"); },
         [](FIELDS& l) { l.put_datetime_no(DateTime{{2001, 5, 12}, {}}, 9); },
         [](FIELDS& l) { l.putdt(DateTime{{2001, 5, 12}, {}}, "dt"); },
         [](FIELDS& l) { l.putdt_no(DateTime{{2001, 5, 12}, {}}, 9); },
         [](const FIELDS& l) { return FIELD::out_datetime(*l.at_dt("dt")); },
         [](const FIELDS& l) { return FIELD::out_datetime(*l.no_dt(9)); }, "2001-05-12 00:00:00"},
        {"bl", [blob](FIELDS& l) { l.put_blob(blob, "bl"); }, [blob](FIELDS& l) { l.put_blob_no(blob, 10); },
         [blob](FIELDS& l) { l.putbl(blob, "bl"); }, [blob](FIELDS& l) { l.putbl_no(blob, 10); },
         [](const FIELDS& l) { return std::to_string(l.at_bl("bl")->size()); },
         [](const FIELDS& l) { return std::to_string(l.no_bl(10)->size()); }, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Guards the numbers written into the row: if kinds and the list disagree, the test stops
        // before the writers reach the wrong field.
        ASSERT_EQ(number(c.field), list.field(c.field).index());
        for (const Write& write : {c.by_name, c.by_number, c.short_by_name, c.short_by_number}) {
            // Emptied before each writer, so that a writer that does nothing cannot pass on the
            // value left by the one before it.
            list.field(c.field).set_null();
            write(list);
            EXPECT_FALSE(list.field(c.field).is_null());
            EXPECT_EQ(c.read_by_name(list), c.expected);
            EXPECT_EQ(c.read_by_number(list), c.expected);
        }
    }
}

TEST_F(DataCatalog, WritersConvertAndRefuseLikeTheirFields) {
    // A writer converts to the kind of the field: the text 42 becomes an integer here, and the
    // integer 3 becomes 3.0 in the double field below.
    list.puts("42", "i");
    EXPECT_EQ(list.at_i("i"), 42);
    list.puti(3, "w");
    EXPECT_EQ(list.no_w(4), 3.0);
    // A date has no conversion to an integer, and the failure comes from the field, whose class
    // the text names. An unknown name fails earlier, in the list itself.
    EXPECT_EQ(failure_of([&] { list.putdate(Date{2001, 1, 1}, "i"); }), "(8) INTEGER_FIELD.put_date: illegal conversion");
    EXPECT_EQ(failure_of([&] { list.puts("x", "missing"); }), "(2) FIELDS.field: missing - not found");
    // Writing std::nullopt makes the field null; it does not store an empty string.
    list.puts(std::nullopt, "s");
    EXPECT_TRUE(list.field("s").is_null());
}

// The field is of the typed class F, holds none until given v, and a copy is of the class too.
template <class F, class G>
void expect_of_class(FIELD& field, const G& v) {
    SCOPED_TRACE(field.name());
    const auto* typed = dynamic_cast<const F*>(&field);
    // A failed ASSERT leaves just this helper, so the caller goes on to the next kind; the trace
    // shows which field it was.
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->value(), std::nullopt);
    field.put(Value(v));
    EXPECT_EQ(typed->value(), v);
    // The copy must still be of the typed class; one made as a plain FIELD would lose it.
    EXPECT_NE(dynamic_cast<const F*>(field.duplicate().get()), nullptr);
}

TEST_F(DataCatalog, FieldsAreMadeOfTheTypedClassOfTheirKind) {
    // The string is spelled out as std::string because a bare literal would make G a character
    // array, not the type the field holds.
    expect_of_class<STRING_FIELD>(list.field("s"), std::string("x"));
    expect_of_class<INTEGER_FIELD>(list.field("i"), 5);
    expect_of_class<REAL_FIELD>(list.field("r"), 1.5f);
    expect_of_class<DOUBLE_FIELD>(list.field("w"), 2.5);
    expect_of_class<CHARACTER_FIELD>(list.field("c"), 'c');
    expect_of_class<BOOLEAN_FIELD>(list.field("b"), true);
    expect_of_class<DATE_FIELD>(list.field("d"), Date{2001, 5, 12});
    expect_of_class<TIME_FIELD>(list.field("t"), Time{7, 5, 9, 500});
    expect_of_class<DATETIME_FIELD>(list.field("dt"), DateTime{{2001, 5, 12}, {7, 5, 9, 0}});
    // A blob field is checked by its class alone, without the round trip of a value that the
    // helper makes.
    EXPECT_NE(dynamic_cast<BLOB_FIELD*>(&list.field("bl")), nullptr);

    // These attributes carry the unknown kind, for which create_field picks no typed string class.
    const auto flat = std::make_shared<FIELD_ATTRIBUTES>(nullptr, catalog, std::nullopt, std::nullopt, std::nullopt,
                                                         "p", K::unknown_type, 0, -1, -1, SQL_NULLABLE);
    EXPECT_EQ(dynamic_cast<STRING_FIELD*>(FIELDS::create_field(flat).get()), nullptr) << "a flat field stays plain";
    flat->set_value(std::string("late kind"));
    // Setting a string value does not make the attributes fit for STRING_FIELD: its construction
    // still fails.
    EXPECT_EQ(failure_of([&] { STRING_FIELD field(flat); }), "(5) STRING_FIELD.make: bad type");
    // The attributes of an existing field keep their kind, so handing those of a string field to
    // another typed class is refused as well.
    EXPECT_EQ(failure_of([&] { INTEGER_FIELD field(list.field("s").shared_attributes()); }),
              "(5) INTEGER_FIELD.make: bad type");
    EXPECT_EQ(failure_of([&] { BLOB_FIELD field(list.field("s").shared_attributes()); }), "(5) BLOB_FIELD.make: bad type");
}

TEST_F(DataCatalog, ItemListHoldsTheFieldObjectsInOrder) {
    const std::vector<std::shared_ptr<FIELD>> items = list.item_list();
    ASSERT_EQ(items.size(), kinds.size());
    // Addresses are compared, so item_list must hold the same objects the list uses, not copies.
    // The vector counts from 0 and field_no from 1.
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].get(), &list.field_no(static_cast<int>(i) + 1));
    EXPECT_TRUE(FIELDS::valid_object_type(std::string()));
    EXPECT_FALSE(FIELDS::valid_object_type(Value{}));
}

TEST_F(DataCatalog, EnhanceMakesAFieldAnewFromItsDescription) {
    list.puti(5, "i");
    const FIELD* before = &list.field("i");
    // The field at number 2 is replaced by a new object made from the same description, so its
    // value 5 is lost. A reference or pointer taken earlier does not follow the change and has to
    // be fetched again.
    list.enhance(2);
    FIELD& after = list.field("i");
    EXPECT_NE(&after, before);
    // Lookup by name and by number must both lead to the new object, or the two would drift apart.
    EXPECT_EQ(&after, &list.field_no(2));
    EXPECT_EQ(after.index(), 2);
    EXPECT_EQ(after.class_name(), "INTEGER_FIELD");
    EXPECT_TRUE(after.is_null()) << "a new optional field starts null";

    list.enhance_all();
    // Replacing all the fields must leave each at its old number, since callers address them by
    // it.
    for (int n = 1; n <= list.count(); ++n) EXPECT_EQ(list.field_no(n).index(), n);
    EXPECT_EQ(list.item_list().size(), kinds.size());
}

}  // namespace
