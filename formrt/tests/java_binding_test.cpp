/*
 * Runs the loomrun_ binding calls on an object in a real JVM. A test writes links to demo/Customer
 * into a base, reopens it so that base.chain(slot) can be asked for, and hands the chains to the
 * calls. Results are checked in three places: the returned value, the customer's own fields, and
 * the pending exception text. The fixture captures the process output around each test, and its
 * teardown demands that the JVM printed no complaint about a table call.
 */
#include "chain_base.h"
#include "java_host.h"

#include "loomrun/binding.h"
#include "loomrun/link_signs.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"
#include "text/utf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <jni.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using ::testing::IsEmpty;

namespace {

class JavaBinding : public ::testing::Test {
protected:
    void SetUp() override {
        // The test thread stays in native code, so local references would pile up from test to
        // test; this frame lets TearDown drop them together.
        ASSERT_EQ(env->PushLocalFrame(256), 0);
        customer_class = env->FindClass("demo/Customer");
        ASSERT_NE(customer_class, nullptr);
        customer = env->NewObject(customer_class, env->GetMethodID(customer_class, "<init>", "()V"));
        // A test starts with nothing pending, so pending_text() can report only what the test
        // itself caused.
        loomrun_clear_exception();
    }

    void TearDown() override {
        loomrun_clear_exception();
        // Null carries no reference out of the frame, so customer and customer_class are dead from
        // here on.
        env->PopLocalFrame(nullptr);
        // This comes last so that complaints about the clearing and the pop are caught too;
        // finish() also restores the streams before a failure is printed.
        EXPECT_THAT(jvm_complaints(capture.finish()), IsEmpty());
    }

    // A link of demo/Customer with its Java signature word.
    ItemHandle link(PropertySign slot, char kind, const char* feature, const char* signature) {
        ItemHandle made = base.start(slot, kind, feature, "demo/Customer");
        vlf_add_property(made, String, VL_SIGNATURE, signature);
        return made;
    }

    static std::string pending_text() {
        char16_t* text = loomrun_exception_text();
        // Null means that nothing is pending, which the tests see as an empty text.
        if (text == nullptr) return "";
        std::string converted = text::utf16_to_utf8(text);
        // The caller owns the text, so it is freed once the converted copy exists.
        std::free(text);
        return converted;
    }

    jint field_int(const char* name) {
        return env->GetIntField(customer, env->GetFieldID(customer_class, name, "I"));
    }

    TempFolder folder;
    // Members are built in this order: the file needs the folder, and the capture already runs
    // when SetUp makes its first calls.
    OutputCapture capture{folder.path("jvm.out")};
    JNIEnv* env = JavaHost::env();
    ChainBase base{folder};
    jclass customer_class = nullptr;
    jobject customer = nullptr;
};

TEST_F(JavaBinding, ShortSignatureWordsAreReplaced) {
    // The words int, boolean and void are no JVM descriptors, so the lookups succeed only with I,
    // Z and V in their place; D is a descriptor already.
    link(1, 'V', "count", "int");
    link(2, 'V', "active", "boolean");
    link(3, 'v', "price", "D");
    ItemHandle bump = link(4, 'P', "bump", "void");
    BaseWriting::literal_value(ChainBase::next(ChainBase::parameter(bump), 'L'), Integer, "5");
    base.reopen();

    EXPECT_EQ(loomrun_get_integer(env, customer, base.chain(1)), 42);
    EXPECT_EQ(loomrun_get_boolean(env, customer, base.chain(2)), JNI_TRUE);
    EXPECT_EQ(loomrun_get_eif_reference_value(env, customer, base.chain(2)).j, 0)
        << "a basic type is no reference";
    EXPECT_EQ(loomrun_get_double(env, customer, base.chain(3)), 2.5);
    loomrun_eif_call_proc(env, customer, base.chain(4));
    // The count was 42 above and bump took the literal "5", so 42 + 5 = 47 shows that the text
    // arrived as an int.
    EXPECT_EQ(field_int("count"), 47);
    EXPECT_EQ(pending_text(), "");
}

TEST_F(JavaBinding, StringsTravelAsUtf16) {
    link(1, 'V', "name", "Ljava/lang/String;");
    BaseWriting::literal_value(base.start(2, 'C'), String, "😀");
    base.reopen();

    const char16_t* name = loomrun_get_string(env, customer, base.chain(1));
    EXPECT_EQ(std::u16string(name), u"Grüße");
    // These are three UTF-16 units, the letter and a surrogate pair; equal text on reading back
    // shows that the pair survives both directions.
    loomrun_set_string(env, customer, base.chain(1), u"a😀");
    const char16_t* changed = loomrun_get_string(env, customer, base.chain(1));
    EXPECT_EQ(std::u16string(changed), u"a😀");
    EXPECT_EQ(std::u16string(loomrun_get_string(env, customer, base.chain(2))), u"😀")
        << "a literal made a host string keeps a character beyond the BMP";
    EXPECT_EQ(pending_text(), "");
}

TEST_F(JavaBinding, ReferenceResultOutlivesTheEntry) {
    // The customer becomes its own partner, so the reference that comes back can be compared with
    // one the test already holds.
    env->SetObjectField(customer, env->GetFieldID(customer_class, "partner", "Ldemo/Customer;"),
                        customer);
    link(1, 'F', "buddy", "()Ldemo/Customer;");
    base.reopen();

    const HostValue buddy = loomrun_get_eif_field_value(env, customer, base.chain(1));
    // Two references to one object may differ as handles, so IsSameObject compares them; it also
    // needs the returned reference to be still alive.
    EXPECT_TRUE(env->IsSameObject(buddy.l, customer));
    EXPECT_EQ(pending_text(), "");
}

TEST_F(JavaBinding, HostFailuresBecomeThePendingException) {
    link(1, 'P', "fail", "()V");
    link(2, 'P', "nosuch", "(Ljava/lang/String;)V");
    link(3, 'V', "nosuch", "int");
    base.reopen();

    loomrun_eif_call_proc(env, customer, base.chain(1));
    EXPECT_EQ(pending_text(), "demo/Customer.fail");
    // Reading the text does not use up the exception: its kind can still be asked for afterwards.
    EXPECT_TRUE(loomrun_is_call_exception());
    loomrun_eif_call_proc(env, customer, base.chain(2));
    EXPECT_EQ(pending_text(), "Unknown procedure \ndemo/Customer.nosuch (I)V");
    // Nothing is cleared between the calls, so a new failure has to replace the text of the one
    // before.
    loomrun_get_integer(env, customer, base.chain(3));
    EXPECT_EQ(pending_text(), "field not found \ndemo/Customer.nosuch");
    // The failure is kept by the runtime and not by the JVM, where a pending exception would
    // forbid most further calls.
    EXPECT_FALSE(env->ExceptionCheck());
}

// The JVM's checks of the table calls stay silent when a host routine run outside the walks left
// its exception pending: each walk clears it before its first call, and ends as it did (a
// routine link fails its class lookup).
TEST_F(JavaBinding, HostExceptionLeftPendingIsClearedBeforeTheWalksCallTheHost) {
    link(1, 'V', "count", "int");
    BaseWriting::literal_value(ChainBase::next(ChainBase::parameter(link(2, 'P', "bump", "void")), 'L'), Integer, "5");
    base.reopen();
    const jmethodID fail = env->GetMethodID(customer_class, "fail", "()V");

    const struct {
        const char* walk;
        std::function<void()> run;
        const char* pending;
    } cases[] = {
        {"value", [&] { EXPECT_EQ(loomrun_get_integer(env, customer, base.chain(1)), 42); }, ""},
        {"assignment", [&] { loomrun_set_integer(env, customer, base.chain(1), 7); }, ""},
        {"procedure", [&] { loomrun_eif_call_proc(env, customer, base.chain(2)); }, "Unknown class \ndemo/Customer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.walk);
        env->CallVoidMethodA(customer, fail, nullptr);
        // Without a waiting exception the walk would have nothing to clear and the case would
        // prove nothing.
        ASSERT_TRUE(env->ExceptionCheck());
        c.run();
        EXPECT_EQ(pending_text(), c.pending);
        EXPECT_FALSE(env->ExceptionCheck());
        loomrun_clear_exception();
    }
    // The order of the cases matters: the first reads 42, the second stores 7, and the failed
    // procedure must not add its 5, which would give 12.
    EXPECT_EQ(field_int("count"), 7);
}

TEST_F(JavaBinding, ResourceStringsAndCurrentObjectReachTheProgramsClasses) {
    EXPECT_EQ(std::u16string(loomrun_get_resource_string(env, nullptr, u"order.title")), u"Bestellung");
    EXPECT_EQ(std::u16string(loomrun_get_resource_string(env, nullptr, u"order.smile")), u"😀");
    // An unknown key gives null and no exception, as the empty pending text at the end confirms.
    EXPECT_EQ(loomrun_get_resource_string(env, nullptr, u"missing"), nullptr);

    jclass manager = env->FindClass("ox/vl/DisplayManager");
    jfieldID current = env->GetStaticFieldID(manager, "curObject", "Ljava/lang/Object;");
    loomrun_set_current_object(env, customer);
    EXPECT_TRUE(env->IsSameObject(env->GetStaticObjectField(manager, current), customer));
    // The field is static and would keep the customer reachable after the test, so clearing has to
    // store null in it.
    loomrun_clear_current_object(env);
    EXPECT_EQ(env->GetStaticObjectField(manager, current), nullptr);
    EXPECT_EQ(pending_text(), "");
}

}  // namespace
