/*
 * Calls the runtime's C entry points directly and checks what they return and which exception they
 * leave pending. Most tests write link chains or literals with base.start(), call base.reopen(),
 * and only then fetch them with base.chain() by the same number. A failing reader returns zero or
 * null and leaves a text that stays until loomrun_clear_exception(), so tests that go on after a
 * failure clear it in between. The stale-handle test does its own setup, because its host object
 * must be gone before the calls.
 */
#include "binding_fixture.h"

#include "loomrun/link_signs.h"
#include "text/utf.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

TEST_F(Binding, LiteralIsReadWithoutTheHost) {
    BaseWriting::literal_value(base.start(1, 'L'), Integer, "7");
    base.reopen();

    // recorded() gives the lines noted during the call; none may appear, as the value comes from
    // the base alone.
    const auto lines = recorded([&] { EXPECT_EQ(loomrun_get_integer(env, object, base.chain(1)), 7); });
    EXPECT_THAT(lines, IsEmpty());
    EXPECT_EQ(loomrun_get_string(env, object, base.chain(1)), nullptr);
    EXPECT_EQ(pending_text(), "Uncompatible tags");
    EXPECT_FALSE(loomrun_is_call_exception());
}

TEST_F(Binding, LiteralKindMustMatchUnlessAnyIsAsked) {
    BaseWriting::literal_value(base.start(1, 'L'), Integer, "7");
    BaseWriting::literal_value(base.start(2, 'L'), Character, "\xE9");
    BaseWriting::literal_value(base.start(3, 'L'), String, "Grüße");
    base.reopen();

    // Asking with 0 accepts the integer as it is. 11 fits the string literal below, so asking the
    // integer for it fails and gives zero.
    EXPECT_EQ(loomrun_get_literal_value(env, base.chain(1), 0, false).i, 7);
    EXPECT_EQ(loomrun_get_literal_value(env, base.chain(1), 11, false).j, 0);
    EXPECT_EQ(pending_text(), "Uncompatible tags");
    loomrun_clear_exception();
    // As a signed byte 0xE9 is -23; in 16 bits that is 0xFFE9. The wider j then holds it as a
    // positive number, so a caller must cut it back to 16 bits.
    EXPECT_EQ(loomrun_get_literal_value(env, base.chain(2), 13, false).j, 0xFFE9)
        << "a character is widened with its sign to 16 bits";
    // The literal comes back as a pointer to UTF-8 bytes, not as a host string.
    EXPECT_STREQ(reinterpret_cast<const char*>(loomrun_get_literal_value(env, base.chain(3), 11, false).l),
                 "Grüße");
    EXPECT_TRUE(loomrun_is_literal(base.chain(3)));
    EXPECT_EQ(pending_text(), "");
}

TEST_F(Binding, StringsComeInTheirOwnBuffer) {
    customer.partner = &partner;
    base.start(1, 'V', "name");
    // Two links in a row: the reader first fetches partner from the object, then name from the
    // partner.
    ChainBase::next(base.start(2, 'V', "partner"), 'V', "name");
    // The emoji lies outside the 16-bit range, so it tests the conversion into a surrogate pair.
    BaseWriting::literal_value(base.start(3, 'L'), String, "Literal 😀");
    base.reopen();

    const char16_t* name = loomrun_get_string(env, object, base.chain(1));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::u16string(name), u"Grüße");
    EXPECT_EQ(name[5], 0);
    // Called between fetching name and comparing it, so that a buffer shared by the two functions
    // would show as a damaged name.
    const char16_t* native = loomrun_get_native_string(env, nullptr);
    EXPECT_EQ(native, nullptr);
    EXPECT_EQ(utf8(name), "Grüße") << "the native-string buffer leaves it alone";
    EXPECT_EQ(utf8(loomrun_get_string(env, object, base.chain(2))), "Partner");
    EXPECT_EQ(utf8(loomrun_get_string(env, object, base.chain(3))), "Literal 😀");
    EXPECT_EQ(pending_text(), "");
}

TEST_F(Binding, NativeStringsShareOneBuffer) {
    jstring made = loomrun_new_native_string(env, nullptr, "Straße");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(utf8(loomrun_get_native_string(env, made)), "Straße");
    // Unlike the shared buffer, this is a copy on the heap that the caller must free.
    char16_t* copy = host_string_to_wide(env, made);
    EXPECT_EQ(utf8(copy), "Straße");
    std::free(copy);
    EXPECT_EQ(loomrun_get_native_string(env, nullptr), nullptr);
    EXPECT_EQ(host_string_to_wide(env, nullptr), nullptr);
    EXPECT_EQ(loomrun_new_native_string(env, nullptr, nullptr), nullptr);
    EXPECT_EQ(pending_text(), "Incorrect string value");
}

TEST_F(Binding, SetStringChecksObjectThenText) {
    base.start(1, 'V', "name");
    base.reopen();

    // Without an object the call returns quietly; only with an object present is a null text an
    // error, and the host value then stays as it was.
    loomrun_set_string(env, nullptr, base.chain(1), u"x");
    EXPECT_FALSE(loomrun_has_exception());
    loomrun_set_string(env, object, base.chain(1), nullptr);
    EXPECT_EQ(pending_text(), "Incorrect string value");
    EXPECT_EQ(customer.name, "Grüße");
}

TEST_F(Binding, FailureStaysPendingThroughLaterSuccess) {
    base.start(1, 'V', "count");
    base.start(2, 'v', "nosuch");
    base.reopen();

    // The failing read comes first and a good one follows, so a caller may run several reads and
    // check once at the end. The text left is that of the failure.
    EXPECT_EQ(loomrun_get_double(env, object, base.chain(2)), 0.0);
    EXPECT_EQ(loomrun_get_integer(env, object, base.chain(1)), 42);
    EXPECT_EQ(pending_text(), "field not found \nCUSTOMER.nosuch");
    loomrun_clear_exception();
    EXPECT_FALSE(loomrun_has_exception());
    EXPECT_EQ(loomrun_exception_text(), nullptr);
}

TEST_F(Binding, NullChainIsReported) {
    EXPECT_EQ(loomrun_get_integer(env, object, nullptr), 0);
    // The text names the inner check that found the null chain, not the entry point called, while
    // loomrun_is_literal() simply answers false.
    EXPECT_EQ(pending_text(), "InternalError (loomrun_internal_is_literal).\nHandle is Void");
    EXPECT_FALSE(loomrun_is_literal(nullptr));
}

TEST_F(Binding, SetExceptionIsACallFailure) {
    loomrun_set_exception(env, "Abnormal return");
    EXPECT_EQ(pending_text(), "Abnormal return");
    EXPECT_TRUE(loomrun_is_call_exception());
}

// Throws a type that the runtime does not define, to show that an entry point lets no C++
// exception through to its caller.
jclass JNICALL throwing_find_class(JNIEnv*, const char*) { throw std::logic_error("foreign"); }

TEST_F(Binding, ForeignExceptionNamesTheEntry) {
    base.start(1, 'V', "count");
    base.reopen();
    // Only a copy of the function table is changed, so the table shared with other tests stays
    // intact.
    JNINativeInterface_ functions = *env->functions;
    functions.FindClass = throwing_find_class;
    JNIEnv throwing{&functions};

    EXPECT_EQ(loomrun_get_integer(&throwing, object, base.chain(1)), 0);
    EXPECT_EQ(pending_text(), "Unknown exception in function \"loomrun_get_integer\"");
}

TEST_F(Binding, JavaOnlyServicesFailOrStayQuietOnTheCppHost) {
    // The resource lookup needs a Java class that the C++ host does not have. Setting and clearing
    // the current object, by contrast, must pass without any exception.
    EXPECT_EQ(loomrun_get_resource_string(env, object, u"order.title"), nullptr);
    EXPECT_EQ(pending_text(), "Unknown class \nox/vl/VLResources");
    loomrun_clear_exception();

    loomrun_set_current_object(env, object);
    loomrun_clear_current_object(env);
    EXPECT_FALSE(loomrun_has_exception());
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(Binding, IntMethodFailureIsStoredUnderTheReadersName) {
    jclass host_class = env->GetObjectClass(object);
    jmethodID count = env->GetMethodID(host_class, "double_count", "()I");
    jmethodID fail = env->GetMethodID(host_class, "fail", "()V");
    // C++ has no arrays of length zero, so one unused element stands for an empty argument list.
    const jvalue none[1] = {};

    EXPECT_EQ(loomrun_call_int_method(env, object, count, none), 84);
    EXPECT_FALSE(loomrun_has_exception());
    // A failure here is reported under loomrun_get_integer, not under the function called, and the
    // host's own exception is cleared as well.
    loomrun_call_int_method(env, object, fail, none);
    EXPECT_EQ(pending_text(), "Exception in function \"loomrun_get_integer\"");
    EXPECT_FALSE(env->ExceptionCheck());
}

}  // namespace

namespace {

TEST(StaleHandle, GivesZeroOrAPendingExceptionWithoutFurtherCalls) {
    register_customer_host();
    JNIEnv* env = get_jni_table(0);
    TempFolder folder;
    ChainBase base(folder);
    base.start(1, 'V', "count");
    base.start(2, 'P', "note");
    base.reopen();
    jobject stale;
    {
        // The object dies at the end of this block, so the handle outlives it and refers to
        // nothing.
        Customer gone;
        stale = corerun::handle_of(gone);
    }
    std::vector<std::string> reports;
    corerun::set_strict(true);
    const auto previous = corerun::set_report_sink([&](std::string_view line) { reports.emplace_back(line); });

    EXPECT_EQ(loomrun_get_integer(env, stale, base.chain(1)), 0);
    loomrun_eif_call_proc(env, stale, base.chain(2));
    // The text must be fetched before the exception is cleared; it belongs to the caller, who
    // frees it below.
    char16_t* text = loomrun_exception_text();
    loomrun_clear_exception();

    // The sink refers to the local reports, so it is replaced before the assertion that follows,
    // which could leave the test early.
    corerun::set_report_sink(previous);
    corerun::set_strict(false);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text::utf16_to_utf8(text), "Unknown procedure \nCUSTOMER.note ()V");
    std::free(text);
    EXPECT_FALSE(env->ExceptionCheck());
    // No report is required, but one that comes must be about the stale handle.
    for (const std::string& report : reports) EXPECT_THAT(report, ::testing::HasSubstr("stale"));
}

}  // namespace
