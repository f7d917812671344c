/*
 * Checks the array functions of the table against host arrays in three parameterized suites. The
 * first copies regions in and out, the second borrows elements and releases them in different
 * modes, and the third reads single items as objects. The first two compare the host array itself
 * with what should have happened, so a call that merely raises no exception is not enough to pass.
 */
#include "sample_class.hpp"
#include "strict_reports.hpp"
#include "table_access.hpp"
#include "table_cases.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Items = std::vector<std::int32_t>;

// Regions are 0-based positions; one reaching outside the array copies nothing either way.
struct RegionCase {
    const char* name;
    jsize start;
    jsize length;
    bool inside;
    friend void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.name; }
};

// The array has three items. Position 3 is acceptable with length 0, as 3 + 0 does not exceed 3,
// while 2 + 2 reaches position 4 and is refused as a whole, although its first item exists.
const RegionCase region_cases[] = {
    {"Whole", 0, 3, true},
    {"LastItem", 2, 1, true},
    {"EmptyAtTheEnd", 3, 0, true},
    {"PastTheEnd", 3, 1, false},
    {"Overlapping", 2, 2, false},
    {"NegativeStart", -1, 1, false},
    {"NegativeLength", 0, -1, false},
};

class ArrayRegion : public testing::TestWithParam<RegionCase> {
protected:
    // The leading 5 must have no influence on regions: position 0 is still the item 7.
    corerun::Array<std::int32_t> array{5, {7, 8, 9}};
};

TEST_P(ArrayRegion, CopiesOnlyInsideTheArray) {
    JNIEnv* env = table();
    const RegionCase& c = GetParam();
    auto handle = static_cast<jintArray>(corerun::handle_of(array));

    // The buffer is one longer than the array and filled with -1, so that any item written without
    // permission shows up.
    Items read(4, -1);
    env->GetIntArrayRegion(handle, c.start, c.length, read.data());
    EXPECT_EQ(take_exception().empty(), c.inside);
    // The values differ from the old items, so a write that did happen cannot go unnoticed.
    const Items written = {70, 80, 90, 100};
    env->SetIntArrayRegion(handle, c.start, c.length, written.data());
    EXPECT_EQ(take_exception().empty(), c.inside);

    Items expected_read(4, -1);
    Items expected_items = {7, 8, 9};
    if (c.inside) {
        // The old item is taken before it is replaced, because the read came before the write. For
        // LastItem, start 2 and length 1, the read gives 9, -1, -1, -1 and the array ends as 7, 8,
        // 70.
        for (jsize i = 0; i < c.length; ++i) {
            expected_read[i] = expected_items[c.start + i];
            expected_items[c.start + i] = written[i];
        }
    }
    EXPECT_EQ(read, expected_read);
    EXPECT_EQ(array.items(), expected_items);
}

INSTANTIATE_TEST_SUITE_P(corerun, ArrayRegion, testing::ValuesIn(region_cases), CaseName{});

// Elements are a copy that the release mode writes back (0, JNI_COMMIT) or drops (JNI_ABORT);
// the copy stays lent after JNI_COMMIT only.
struct ReleaseCase {
    const char* name;
    jint mode;
    bool written_back;
    bool still_lent;
    friend void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }
};

// JNI_COMMIT is the one mode after which the caller still owes a release; the test makes that
// second release in every case and counts the complaints.
const ReleaseCase release_cases[] = {
    {"ModeZeroWritesBackAndFrees", 0, true, false},
    {"CommitWritesBackAndKeeps", JNI_COMMIT, true, true},
    {"AbortWritesNothing", JNI_ABORT, false, false},
};

class ArrayElements : public testing::TestWithParam<ReleaseCase> {
protected:
    // Two item types are used so that the typed functions for both jint and jdouble are exercised.
    corerun::Array<std::int32_t> ints{1, {7, 8, 9}};
    corerun::Array<double> doubles{1, {0.5, 1.5}};
};

TEST_P(ArrayElements, ReleaseModeDecidesWhatIsWrittenBack) {
    JNIEnv* env = table();
    const ReleaseCase& c = GetParam();
    auto int_handle = static_cast<jintArray>(corerun::handle_of(ints));
    auto double_handle = static_cast<jdoubleArray>(corerun::handle_of(doubles));

    jint* int_elements = env->GetIntArrayElements(int_handle, nullptr);
    jdouble* double_elements = env->GetDoubleArrayElements(double_handle, nullptr);
    // Each copy gets one changed element, and those two are the ones compared with the host arrays
    // after the release.
    int_elements[0] = 70;
    double_elements[1] = 2.5;
    env->ReleaseIntArrayElements(int_handle, int_elements, c.mode);
    env->ReleaseDoubleArrayElements(double_handle, double_elements, c.mode);
    EXPECT_EQ(ints.items()[0], c.written_back ? 70 : 7);
    EXPECT_EQ(doubles.items()[1], c.written_back ? 2.5 : 1.5);

    // Created before the second release, so that it is in place when the complaints are made.
    StrictReports reports;
    // After JNI_COMMIT this is the proper final release and nothing is reported. After the other
    // modes the copies are already given back, so each of the two calls adds one line.
    env->ReleaseIntArrayElements(int_handle, int_elements, JNI_ABORT);
    env->ReleaseDoubleArrayElements(double_handle, double_elements, JNI_ABORT);
    EXPECT_EQ(reports.lines().size(), c.still_lent ? 0u : 2u);
    for (const std::string& line : reports.lines())
        EXPECT_NE(line.find("double release"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(corerun, ArrayElements, testing::ValuesIn(release_cases), CaseName{});

// Items of basic arrays come as their values, strings as new strings, objects as handles.
struct ItemCase {
    const char* name;
    // Receives the sample so that arrays of references can point to the very object the
    // expectation compares with.
    std::function<jobject(JNIEnv*, Sample&)> make_array;
    jsize position;
    std::function<bool(JNIEnv*, jobject item, Sample&)> expected;
    friend void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.name; }
};

template <typename E>
jobject kept_array(std::vector<E> items) {
    // The arrays live until the process ends, so the handle returned stays usable after the case's
    // function has finished. Holding them through unique_ptr keeps their addresses fixed while the
    // vector grows.
    static std::vector<std::unique_ptr<corerun::Array<E>>> kept;
    return corerun::handle_of(
        *kept.emplace_back(std::make_unique<corerun::Array<E>>(1, std::move(items))));
}

const ItemCase item_cases[] = {
    {"IntegerItemIsTheValue",
     [](JNIEnv*, Sample&) {
         return kept_array<std::int32_t>({7, 8, 9});
     },
     1, [](JNIEnv*, jobject item, Sample&) { return handle_int(item) == 8; }},
    {"NegativeIntegerItem", [](JNIEnv*, Sample&) { return kept_array<std::int32_t>({-4}); }, 0,
     [](JNIEnv*, jobject item, Sample&) { return handle_int(item) == -4; }},
    {"CharacterItemIsItsCode",
     [](JNIEnv*, Sample&) {
         // Where char is signed, '\xE9' is -23; the expected 233 shows that the code is taken as
         // unsigned.
         return kept_array<char>({'a', '\xE9'});
     },
     1, [](JNIEnv*, jobject item, Sample&) { return handle_int(item) == 233; }},
    {"StringItemIsANewString",
     [](JNIEnv*, Sample&) {
         return kept_array<std::string>({"a", "bé"});
     },
     1, [](JNIEnv*, jobject item, Sample&) { return text_of(item) == "bé"; }},
    {"ReferenceItemIsItsHandle",
     [](JNIEnv*, Sample& sample) {
         return kept_array<Sample*>({nullptr, &sample});
     },
     1, [](JNIEnv*, jobject item, Sample& sample) { return item == corerun::handle_of(sample); }},
    {"VoidReferenceItemIsNull",
     [](JNIEnv*, Sample& sample) {
         // Uses the same array as the case before it but reads position 0, where the void
         // reference stands.
         return kept_array<Sample*>({nullptr, &sample});
     },
     0, [](JNIEnv*, jobject item, Sample&) { return item == nullptr; }},
    {"NewIntArrayHoldsZerosFromOne",
     [](JNIEnv* env, Sample&) -> jobject { return env->NewIntArray(3); }, 2,
     [](JNIEnv* env, jobject item, Sample&) {
         // A zero item looks like a null handle, so it cannot be asked for anything; a second new
         // array is made to read the lower bound of 1.
         jobject array = env->NewIntArray(1);
         return item == nullptr && env->GetIntField(array, field_of(array, "lower")) == 1;
     }},
    {"NewByteArrayTakesBytes",
     [](JNIEnv* env, Sample&) -> jobject {
         jbyteArray array = env->NewByteArray(2);
         // The byte -1 has the bits FF and comes back as the character code 255.
         const jbyte bytes[] = {'a', -1};
         env->SetByteArrayRegion(array, 0, 2, bytes);
         return array;
     },
     1, [](JNIEnv*, jobject item, Sample&) { return handle_int(item) == 255; }},
};

class ArrayItem : public testing::TestWithParam<ItemCase> {
protected:
    // Classes are registered before a case asks for the sample's handle, as handles are refused
    // for unregistered classes.
    void SetUp() override { register_sample_classes(); }
    Sample sample;
};

TEST_P(ArrayItem, ComesAsTheTableHandsItOut) {
    JNIEnv* env = table();
    const ItemCase& c = GetParam();
    jobject array = c.make_array(env, sample);
    jobject item = env->GetObjectArrayElement(static_cast<jobjectArray>(array), c.position);
    EXPECT_TRUE(c.expected(env, item, sample));
    // Needed beside the expectation, since a null item may be a correct zero or void as well as
    // the answer of a failed call.
    EXPECT_EQ(take_exception(), "");
}

INSTANTIATE_TEST_SUITE_P(corerun, ArrayItem, testing::ValuesIn(item_cases), CaseName{});

}  // namespace
