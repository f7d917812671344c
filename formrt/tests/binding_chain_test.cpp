/*
 * Tests how chains of links in a form base are followed on a host object, to read a value, assign
 * one or call a procedure. A test writes its chains through the base, reopens it, fetches each
 * chain by its sign and walks it on the customer object. It then checks the object's fields, the
 * recorded host calls and the text of the pending exception. That exception stays until it is
 * cleared, so a test that makes several failing walks clears it between them.
 */
#include "binding_fixture.h"
#include "list_lines.h"

#include "loomrun/CTracer.h"

#include "loomrun/cecil.h"
#include "loomrun/dragged_object.h"
#include "loomrun/link_signs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// The sign under which a test with a single chain writes it; tests with several chains number them
// from 1.
constexpr PropertySign slot = 1000;

// How one chain fares in each walk: the pending exception's text, "" for none.
struct WalkCase {
    // Becomes the test's name once its spaces are underscores, so it holds letters and spaces and
    // must be unique in the table.
    const char* name;
    std::function<void(ChainBase&)> write;
    // The three texts are compared whole, including the space that stands before the line break in
    // some messages and not in others.
    const char* value_text;
    const char* assignment_text;
    const char* procedure_text;
};

// Each row writes one chain and gives its outcome as value, assignment and procedure. The same
// link may be right in one walk and wrong in another: "attribute" can be read and assigned but not
// called, and "procedure in a value" can just be called. Rows with a next link show that a failure
// may read differently when the failing link is not the last.
const WalkCase walk_cases[] = {
    {"type tag alone", [](ChainBase& b) { b.start(slot, 'T'); },
     "TYPE tag cannot be used as terminal", "TYPE tag cannot be used as terminal",
     "TYPE tag cannot be used as terminal"},
    {"no kind letter", [](ChainBase& b) { start_without(b, slot, 'V', VL_KIND); }, "Tag missed",
     "Tag missed", "Tag missed"},
    {"unknown letter", [](ChainBase& b) { b.start(slot, 'Q', "count"); }, "Unknown tag value",
     "Unknown tag value", "Unknown tag value"},
    {"current object", [](ChainBase& b) { b.start(slot, '*'); }, "", "Unknown tag value",
     "Current cannot be used as terminal in a procedure call"},
    {"zero", [](ChainBase& b) { b.start(slot, '0'); }, "", "Unknown tag value",
     "Unknown tag value"},
    {"literal",
     [](ChainBase& b) { BaseWriting::literal_value(b.start(slot, 'L'), Integer, "7"); }, "",
     "Incorrect usage of Literal constant", "Incorrect usage of Literal constant"},
    {"constant",
     [](ChainBase& b) { BaseWriting::literal_value(b.start(slot, 'C'), Integer, "7"); }, "",
     "Obsolete usage of constant", "Incorrect use of attribute instead of procedure call"},
    {"constant without literal", [](ChainBase& b) { b.start(slot, 'C'); },
     "InternalError (cecil_get_eif_field_value).\nLiteral handle is Void",
     "Obsolete usage of constant", "Incorrect use of attribute instead of procedure call"},
    {"small constant", [](ChainBase& b) { BaseWriting::literal_value(b.start(slot, 'c'), Integer, "7"); },
     "", "Unknown tag value", "Incorrect use of attribute instead of procedure call"},
    {"procedure in a value", [](ChainBase& b) { b.start(slot, 'P', "note"); },
     "Incorrect usage of procedure call", "Incorrect usage of procedure call", ""},
    {"procedure with a next link",
     [](ChainBase& b) { ChainBase::next(b.start(slot, 'P', "note"), 'V', "count"); },
     "Incorrect usage of procedure call", "Incorrect usage of procedure call",
     "Incorrect procedure call"},
    {"attribute", [](ChainBase& b) { b.start(slot, 'V', "count"); }, "", "",
     "Incorrect use of attribute instead of procedure call"},
    {"unknown attribute", [](ChainBase& b) { b.start(slot, 'V', "nosuch"); },
     "field not found \nCUSTOMER.nosuch", "field not found\nCUSTOMER.nosuch",
     "Incorrect use of attribute instead of procedure call"},
    {"unknown attribute before a next link",
     [](ChainBase& b) { ChainBase::next(b.start(slot, 'V', "nosuch"), 'P', "note"); },
     "field not found\nCUSTOMER.nosuch", "field not found\nCUSTOMER.nosuch",
     "field not found \nCUSTOMER.nosuch"},
    {"unknown static attribute before a next link",
     [](ChainBase& b) {
         ItemHandle link = b.start(slot, 'V', "nosuch");
         // The static mark sends the search to the class's static fields, which changes the text
         // in all three walks from that of the row above.
         vlf_add_property(link, Integer, VL_STATIC, "1");
         // With a link to follow, the procedure walk has to read the attribute first and so
         // reports the missing field, where a last attribute would be refused for its kind.
         ChainBase::next(link, 'P', "note");
     },
     "static field not found \nCUSTOMER.nosuch", "static field not found\nCUSTOMER.nosuch",
     "static field not found \nCUSTOMER.nosuch"},
    {"attribute without feature name",
     [](ChainBase& b) { start_without(b, slot, 'V', VL_FEATURE_NAME); }, "Missed feature name",
     "Missed feature name", "Incorrect use of attribute instead of procedure call"},
    {"attribute without class name",
     [](ChainBase& b) { start_without(b, slot, 'V', VL_CLASS_NAME); }, "Missed class name",
     "Missed class name", "Incorrect use of attribute instead of procedure call"},
    {"attribute of an unknown class", [](ChainBase& b) { b.start(slot, 'V', "count", "NOBODY"); },
     "class not found \nNOBODY", "class not found \nNOBODY",
     "Incorrect use of attribute instead of procedure call"},
    {"unknown function", [](ChainBase& b) { b.start(slot, 'F', "nosuch"); },
     "Unknown procedure \nCUSTOMER.nosuch (I)V", "Unknown procedure \nCUSTOMER.nosuch (I)V",
     "Unknown procedure \nCUSTOMER.nosuch (I)V"},
    {"function without class name",
     [](ChainBase& b) { start_without(b, slot, 'F', VL_CLASS_NAME); }, "Missed class",
     "Missed class", "Missed class"},
    {"function without feature name",
     [](ChainBase& b) { start_without(b, slot, 'F', VL_FEATURE_NAME); }, "Missed feature",
     "Missed feature", "Missed feature"},
    {"function of an unknown class",
     [](ChainBase& b) { b.start(slot, 'F', "double_count", "NOBODY"); },
     "Unknown class \nNOBODY", "Unknown class \nNOBODY", "Unknown class \nNOBODY"},
};

class Walks : public Binding, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(Walks, FailEachWithItsOwnText) {
    GetParam().write(base);
    // The chain is written first, then the base is reopened, and the handle is fetched from the
    // reopened base.
    base.reopen();
    ItemHandle chain = base.chain(slot);

    // The returned number is not looked at; this walk is judged by the exception it leaves.
    loomrun_get_integer(env, object, chain);
    EXPECT_EQ(pending_text(), GetParam().value_text) << "value walk";
    loomrun_clear_exception();

    loomrun_set_integer(env, object, chain, 5);
    EXPECT_EQ(pending_text(), GetParam().assignment_text) << "assignment walk";
    // A failed assignment must leave the count at the 42 it started with. The one row whose
    // assignment succeeds, "attribute", stores 5 and skips this check.
    if (*GetParam().assignment_text != 0) {
        EXPECT_EQ(customer.count, 42);
    }
    loomrun_clear_exception();

    loomrun_eif_call_proc(env, object, chain);
    EXPECT_EQ(pending_text(), GetParam().procedure_text) << "procedure walk";
}

INSTANTIATE_TEST_SUITE_P(Chains, Walks, ::testing::ValuesIn(walk_cases),
                         [](const auto& info) {
                             // GoogleTest allows no spaces in the names of parameterized tests,
                             // hence the underscores.
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(Binding, ValueWalkReadsEachKindOfLink) {
    // Chain 4 goes through this attribute, which is void until a test sets it; the walk would
    // otherwise end there with 0.
    customer.partner = &partner;
    base.start(1, 'V', "count");
    base.start(2, 'v', "price");
    // A type tag is an error at the end of a chain, but before another link it is passed over, and
    // the count is read from the same object.
    ChainBase::next(base.start(3, 'T'), 'V', "count");
    ChainBase::next(base.start(4, 'V', "partner"), 'V', "count");
    ChainBase::next(base.start(5, 'F', "buddy"), 'V', "count");
    // A function can end a chain as well as stand inside one: here its result is the value, 2 * 42
    // = 84, while "buddy" above gives the object the next link is read on.
    base.start(6, 'F', "double_count");
    vlf_add_property(base.start(7, 'V', "shop_size"), Integer, VL_STATIC, "1");
    BaseWriting::literal_value(base.start(8, 'C'), Character, "x");
    BaseWriting::literal_value(base.start(9, 'L'), Double, "0.25");
    base.reopen();

    EXPECT_EQ(loomrun_get_integer(env, object, base.chain(1)), 42);
    EXPECT_EQ(loomrun_get_double(env, object, base.chain(2)), 2.5);
    EXPECT_EQ(loomrun_get_integer(env, object, base.chain(3)), 42);
    EXPECT_EQ(loomrun_get_integer(env, object, base.chain(4)), 7);
    EXPECT_EQ(loomrun_get_integer(env, object, base.chain(5)), 7);
    EXPECT_EQ(loomrun_get_integer(env, object, base.chain(6)), 84);
    // Compared with the static's present value instead of a fixed number, as another test here
    // stores 99 in it.
    EXPECT_EQ(loomrun_get_integer(env, object, base.chain(7)), shop_size());
    EXPECT_EQ(loomrun_get_character(env, object, base.chain(8)), 'x');
    // 0.25 has an exact binary form, so going through its text loses nothing and plain equality
    // holds.
    EXPECT_EQ(loomrun_get_double(env, object, base.chain(9)), 0.25);
    EXPECT_EQ(pending_text(), "");
}

TEST_F(Binding, ValueWalkGivesAttributesAsTheHostValueUnion) {
    base.start(1, 'V', "count");
    base.start(2, 'v', "price");
    base.start(3, '*');
    base.reopen();

    const HostValue count = loomrun_get_eif_field_value(env, object, base.chain(1));
    // The member j is the 64-bit one, so comparing it covers the upper half of the union as well
    // as the 32-bit count.
    EXPECT_EQ(count.j, 42) << "upper bytes of a 32-bit read stay 0";
    EXPECT_EQ(loomrun_get_eif_field_value(env, object, base.chain(2)).d, 2.5);
    // The current-object link names no feature and gives back the very object the walk started on.
    EXPECT_EQ(loomrun_get_eif_field_value(env, object, base.chain(3)).l, object);
}

TEST_F(Binding, VoidAttributeEndsTheWalkWithoutLookingFurther) {
    // The partner is not set, so the first link yields nothing and "name" must never be looked up.
    ChainBase::next(base.start(slot, 'V', "partner"), 'V', "name");
    base.reopen();

    // The recorded lines prove what the result cannot: a value of 0 alone would not tell whether
    // the walk stopped or read on.
    const auto lines = recorded([&] { EXPECT_EQ(loomrun_get_integer(env, object, base.chain(slot)), 0); });
    EXPECT_THAT(lines, Contains(HasSubstr("GetFieldID CUSTOMER partner")));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("name"))));
    // A void object on the way counts as an empty result, not as a failure.
    EXPECT_EQ(pending_text(), "");
}

TEST_F(Binding, GenericClassNameIsRetriedInTheRunTimeSpelling) {
    // The array has lower bound 1 and the items 4, 5 and 6, so the count of 3 shows that the right
    // class was found and read.
    corerun::Array<std::int32_t> array{1, {4, 5, 6}};
    base.start(slot, 'V', "count", "ARRAY[INTEGER]");
    base.reopen();

    const auto lines = recorded([&] {
        EXPECT_EQ(loomrun_get_integer(env, corerun::handle_of(array), base.chain(slot)), 3);
    });
    // The name is tried as written first. When that finds nothing, the basic type gets an
    // underscore and the lookup is repeated; the first miss must leave no exception behind.
    EXPECT_THAT(lines, Contains("FindClass ARRAY[INTEGER] -> null"));
    EXPECT_THAT(lines, Contains("FindClass ARRAY[_INTEGER]"));
    EXPECT_EQ(pending_text(), "");
}

TEST_F(Binding, GenericNameRewrittenPastTheLimitIsNotFound) {
    // The name is 2 + 1100 + 1 = 1103 characters long, too long to be rewritten.
    const std::string name = "T[" + std::string(1100, 'A') + "]";
    base.start(slot, 'V', "count", name.c_str());
    base.reopen();

    loomrun_get_integer(env, object, base.chain(slot));
    // The message carries the name as written in the base, not a rewritten or shortened one.
    EXPECT_EQ(pending_text(), "class not found \n" + name);
}

TEST(ClassLookup, RewritesEveryGenericParameterOfABasicType) {
    // This test does without the Binding fixture, so it registers the host's classes itself.
    register_customer_host();
    JNIEnv* env = get_jni_table(0);
    corerun::start_recording();
    EXPECT_EQ(cecil_find_class(env, "HASH_TABLE[INTEGER,STRING]"), nullptr);
    // A failed FindClass leaves a host exception pending, and this direct call has no walk around
    // it to clear it.
    env->ExceptionClear();
    // INTEGER is a basic type and gets the underscore, STRING is not and stays. The rewritten name
    // also has a space after the comma, which the base's spelling lacks.
    EXPECT_THAT(corerun::stop_recording(), Contains("FindClass HASH_TABLE[_INTEGER, STRING] -> null"));
}

TEST_F(Binding, AssignmentWalkStoresEachKindOfValue) {
    customer.partner = &partner;
    base.start(1, 'V', "count");
    base.start(2, 'v', "price");
    base.start(3, 'V', "name");
    base.start(4, 'V', "flag");
    base.start(5, 'V', "active");
    // The last link names the field to store in and the links before it are read, so chain 6
    // changes the partner's count and leaves the customer's alone.
    ChainBase::next(base.start(6, 'V', "partner"), 'V', "count");
    // "buddy" returns the partner, as the check of partner.name below shows, so the name is stored
    // in an object that a function call gave.
    ChainBase::next(base.start(7, 'F', "buddy"), 'V', "name");
    vlf_add_property(base.start(8, 'V', "shop_size"), Integer, VL_STATIC, "1");
    base.reopen();

    loomrun_set_integer(env, object, base.chain(1), -3);
    loomrun_set_double(env, object, base.chain(2), 0.5);
    // The text has a letter outside ASCII and a character that takes two UTF-16 units, so a
    // conversion that works unit by unit would spoil it.
    loomrun_set_string(env, object, base.chain(3), u"Straße 😀");
    loomrun_set_character(env, object, base.chain(4), 'q');
    loomrun_set_boolean(env, object, base.chain(5), JNI_FALSE);
    loomrun_set_integer(env, object, base.chain(6), 11);
    loomrun_set_string(env, object, base.chain(7), u"Buddy");
    loomrun_set_integer(env, object, base.chain(8), 99);

    EXPECT_EQ(pending_text(), "");
    EXPECT_EQ(customer.count, -3);
    EXPECT_EQ(customer.price, 0.5);
    EXPECT_EQ(customer.name, "Straße 😀");
    EXPECT_EQ(customer.flag, 'q');
    EXPECT_FALSE(customer.active);
    EXPECT_EQ(partner.count, 11);
    EXPECT_EQ(partner.name, "Buddy");
    EXPECT_EQ(shop_size(), 99);
}

TEST_F(Binding, AssignmentThroughVoidAttributeDoesNothing) {
    ChainBase::next(base.start(slot, 'V', "partner"), 'V', "count");
    base.reopen();

    const auto lines = recorded([&] { loomrun_set_integer(env, object, base.chain(slot), 5); });
    // The partner is void, so no store may reach the host; the recorded calls are searched for
    // one.
    EXPECT_THAT(lines, Not(Contains(HasSubstr("SetIntField"))));
    EXPECT_EQ(pending_text(), "");
}

TEST_F(Binding, AssignmentRefusedByTheHostIsARoutineFailure) {
    base.start(slot, 'V', "code");
    base.reopen();

    loomrun_set_integer(env, object, base.chain(slot), 5);
    // A failure in the host is reported as class and feature alone, without a sentence before it,
    // and the flag below marks it as one.
    EXPECT_EQ(pending_text(), "CUSTOMER.code");
    EXPECT_TRUE(loomrun_is_call_exception());
}

TEST_F(Binding, ProcedureWalkCallsWithArgumentsOfEveryForm) {
    ItemHandle call = base.start(1, 'P', "set_count");
    // A parameter is a child of the call and holds a chain of its own; here that chain is a single
    // literal.
    BaseWriting::literal_value(ChainBase::next(ChainBase::parameter(call), 'L'), Integer, "9");
    ItemHandle note = base.start(2, 'P', "note");
    ChainBase::next(ChainBase::parameter(note), 'V', "count");
    ChainBase::next(base.start(3, 'V', "partner"), 'P', "note");
    // This parameter has a mark in place of a chain, and the object being dragged is passed for
    // it.
    vlf_add_property(ChainBase::parameter(base.start(4, 'P', "note")), Integer,
                     VL_DRAGGED_OBJECT, "1");
    base.reopen();

    // The order matters: the first call sets the count to 9, and the second reads it as its
    // argument. Run the other way round, the second would pass 42.
    loomrun_eif_call_proc(env, object, base.chain(1));
    loomrun_eif_call_proc(env, object, base.chain(2));
    EXPECT_THAT(customer.calls, ElementsAre(9, 9)) << "the argument chain reads the new count";

    // Set just before chain 3, whose first link would otherwise be void and end the walk without a
    // call.
    customer.partner = &partner;
    loomrun_eif_call_proc(env, object, base.chain(3));
    // Chain 3 is written without a parameter, so the number of calls is checked and not their
    // contents.
    EXPECT_EQ(partner.calls.size(), 1u) << "called on the attribute's value";
    EXPECT_EQ(customer.calls.size(), 2u);

    Customer dragged;
    loomrun_set_dragged_object(corerun::handle_of(dragged));
    loomrun_eif_call_proc(env, object, base.chain(4));
    // Reset while the object still exists, since the dragged object is a local variable and its
    // handle must not outlive it.
    loomrun_set_dragged_object(nullptr);
    // The routine records 32-bit integers, so the handle is cut to its lower 32 bits in the same
    // way before the two are compared.
    EXPECT_EQ(customer.calls.back(),
              static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(corerun::handle_of(dragged))));
    EXPECT_EQ(pending_text(), "");
}

TEST_F(Binding, ProcedureOnVoidAttributeIsNotCalled) {
    ChainBase::next(base.start(slot, 'V', "partner"), 'P', "note");
    base.reopen();

    const auto lines = recorded([&] { loomrun_eif_call_proc(env, object, base.chain(slot)); });
    // The partner is never set here, so the procedure has no object to run on. That ends the walk
    // quietly instead of raising an exception.
    EXPECT_THAT(lines, Not(Contains(HasSubstr("CallVoidMethodA"))));
    EXPECT_EQ(pending_text(), "");
}

TEST_F(Binding, UnknownProcedureIsRetriedWithThreeSignatures) {
    base.start(slot, 'P', "nosuch");
    base.reopen();

    const auto lines = recorded([&] { loomrun_eif_call_proc(env, object, base.chain(slot)); });
    std::vector<std::string> lookups;
    // Other recorded host calls, such as class lookups, are left out so that the list can be
    // compared as a whole.
    for (const std::string& line : lines)
        if (line.starts_with("GetMethodID")) lookups.push_back(line);
    // The empty signature is looked up twice before a character and then an integer argument are
    // tried. The last one tried, (I)V, is the one the exception names.
    EXPECT_THAT(lookups, ElementsAre("GetMethodID CUSTOMER nosuch ()V -> null",
                                     "GetMethodID CUSTOMER nosuch ()V -> null",
                                     "GetMethodID CUSTOMER nosuch (C)V -> null",
                                     "GetMethodID CUSTOMER nosuch (I)V -> null"));
    EXPECT_EQ(pending_text(), "Unknown procedure \nCUSTOMER.nosuch (I)V");
}

TEST_F(Binding, HostExceptionOfARoutineBecomesARoutineCallFailure) {
    base.start(slot, 'P', "fail");
    base.reopen();

    loomrun_eif_call_proc(env, object, base.chain(slot));
    // The exception names the routine as class and feature, the same form a refused assignment
    // gives.
    EXPECT_EQ(pending_text(), "CUSTOMER.fail");
    EXPECT_TRUE(loomrun_is_call_exception());
    EXPECT_FALSE(env->ExceptionCheck()) << "the host's exception is cleared";
}

// A host routine run outside the walks (a host-drawn widget's message handler, say) may leave its
// exception pending. The next walk clears it before its first host call, strict corerun sees
// no call made while it is pending, and the walk ends as it did: attribute links go on, a
// routine link fails its class lookup.
TEST_F(Binding, HostExceptionLeftPendingIsClearedBeforeTheWalksCallTheHost) {
    base.start(1, 'V', "count");
    ChainBase::next(base.start(2, 'V', "partner"), 'P', "note");
    base.start(3, 'F', "double_count");
    BaseWriting::literal_value(base.start(4, 'C'), String, "hello");
    base.reopen();
    customer.partner = &partner;
    // Looked up once before the loop, as these calls are not allowed while an exception is
    // pending; raising it in each pass then takes a single call.
    const jmethodID fail = env->GetMethodID(env->FindClass("CUSTOMER"), "fail", "()V");

    // The cases run in this order on the same objects: the value case has to read 42 before the
    // assignment case stores 5.
    const struct {
        const char* walk;
        std::function<void()> run;
        const char* pending;
    } cases[] = {
        {"value", [&] { EXPECT_EQ(loomrun_get_integer(env, object, base.chain(1)), 42); }, ""},
        {"assignment", [&] { loomrun_set_integer(env, object, base.chain(1), 5); }, ""},
        {"procedure", [&] { loomrun_eif_call_proc(env, object, base.chain(2)); }, ""},
        {"value through a routine", [&] { loomrun_get_integer(env, object, base.chain(3)); }, "Unknown class \nCUSTOMER"},
        {"string literal", [&] { loomrun_get_string(env, object, base.chain(4)); }, "Can't get literal \n.hello"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.walk);
        // The host routine is called directly, outside a walk, so nothing clears the exception it
        // raises. The assertion after it makes sure the case really starts with one pending.
        env->CallVoidMethodA(object, fail, nullptr);
        ASSERT_TRUE(env->ExceptionCheck());
        c.run();
        EXPECT_EQ(pending_text(), c.pending);
        EXPECT_FALSE(env->ExceptionCheck());
        // Clears the walk's own exception, so that the next case's text cannot come from this one.
        loomrun_clear_exception();
    }
    // Both results prove that the walks did their work after clearing the exception: the
    // assignment was stored and the procedure reached the partner.
    EXPECT_EQ(customer.count, 5);
    EXPECT_EQ(partner.calls.size(), 1u);
}

TEST_F(Binding, RoutineTakesAtMostThirtyOneArguments) {
    struct Case {
        int parameters;
        std::size_t calls;
        const char* text;
    };
    // 31 arguments give one call and no text; 32 give the exception and no call at all.
    for (const Case& c : {Case{31, 1, ""}, Case{32, 0, "Too many parameters in feature call"}}) {
        SCOPED_TRACE(c.parameters);
        // Each pass gets its own folder and base, so the chain under the slot starts without the
        // parameters of the pass before.
        TempFolder own_folder;
        ChainBase own_base(own_folder);
        ItemHandle call = own_base.start(slot, 'P', "note");
        // Each round adds a further parameter to the same call, with the literals 1, 2, 3 and so
        // on up to the number wanted.
        for (int i = 0; i < c.parameters; ++i)
            BaseWriting::literal_value(ChainBase::next(ChainBase::parameter(call), 'L'), Integer,
                               std::to_string(i + 1).c_str());
        own_base.reopen();
        customer.calls.clear();

        loomrun_eif_call_proc(env, object, own_base.chain(slot));
        EXPECT_EQ(customer.calls.size(), c.calls);
        EXPECT_EQ(pending_text(), c.text);
        loomrun_clear_exception();
    }
}

TEST_F(Binding, ParameterWithoutChainFailsBeforeTheCall) {
    // The parameter has neither a chain nor the dragged-object mark, so there is nothing to pass
    // for it.
    ChainBase::parameter(base.start(slot, 'P', "set_count"));
    base.reopen();

    loomrun_eif_call_proc(env, object, base.chain(slot));
    // The part before the dot, where other messages have the class name, is empty here.
    EXPECT_EQ(pending_text(), "Parameter missed\n.set_count");
    EXPECT_THAT(customer.calls, IsEmpty());
}

TEST_F(Binding, HostCallsAreTracedWhileTracingIsOn) {
    base.start(1, 'V', "name");
    base.start(2, 'P', "fail");
    ChainBase::next(base.start(3, 'V', "partner"), 'P', "note");
    base.reopen();
    customer.partner = &partner;
    CTracer& tracer = loomrun_make_tracer();

    tracer.SetTracing(true);
    // Four walks are made while tracing is on. Chain 3 gives two lines, one for the attribute it
    // passes through and one for the routine it ends in, which makes five.
    loomrun_get_string(env, object, base.chain(1));
    loomrun_eif_call_proc(env, object, base.chain(2));
    // The routine of chain 2 fails in the host, and its exception is cleared before the next walk;
    // its call is traced all the same.
    loomrun_clear_exception();
    loomrun_eif_call_proc(env, object, base.chain(3));
    loomrun_set_string(env, object, base.chain(1), u"Straße");
    tracer.SetTracing(false);
    // Made after tracing is turned off, so the list must not grow by this read.
    loomrun_get_integer(env, object, base.chain(1));

    EXPECT_THAT(list_lines(tracer.list()),
                ElementsAre("get_field: CUSTOMER. name", "eif_routine: CUSTOMER. fail", "eif_field: CUSTOMER. partner",
                            "eif_routine: CUSTOMER. note", "get_field: CUSTOMER. name"));
}

TEST(LastLinkProperty, FollowsTheChainToItsEnd) {
    TempFolder folder;
    ChainBase base(folder);
    // Three links with the feature names "partner", "partner" and "name": the property has to come
    // from the third.
    ChainBase::next(ChainBase::next(base.start(slot, 'V', "partner"), 'V', "partner"), 'V',
                    "name");
    base.reopen();

    EXPECT_STREQ(vlf_get_prop_str(cecil_last_link_property(base.chain(slot), VL_FEATURE_NAME)),
                 "name");
    // The last link has no signature, and a null chain has no link at all; both give null instead
    // of a failure.
    EXPECT_EQ(cecil_last_link_property(base.chain(slot), VL_SIGNATURE), nullptr);
    EXPECT_EQ(cecil_last_link_property(nullptr, VL_FEATURE_NAME), nullptr);
}

}  // namespace
