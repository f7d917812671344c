/*
 * Checks how names lead to features and which registrations are refused. Lookup searches for a
 * class and then a feature in it, Dispatch uses the ids found to read from an object, and
 * Registration expects errors from definitions that clash or are incomplete. Registrations are
 * shared by the whole process, so the setup functions have to bear being called for every case,
 * and the types used for failing definitions are kept apart from the rest.
 */
#include "fixture_classes.hpp"
#include "sample_class.hpp"
#include "table_access.hpp"
#include "table_cases.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

// Selects which of the four table functions does the lookup, since each searches only its own sort
// of feature.
enum class Feature { attribute, routine, static_attribute, static_routine };

// Lookups by name: classes and features without regard to case, features in the class and its
// ancestors, signatures ignored, attributes, routines, static and instance ones kept apart.
struct LookupCase {
    const char* name;
    const char* class_name;
    const char* feature;
    Feature kind;
    const char* signature;
    // False covers a missing class as well as a missing feature; either way an exception is
    // expected.
    bool found;
    friend void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }
};

const LookupCase lookup_cases[] = {
    {"ClassNameInAnyCase", "sAmPlE", "integer", Feature::attribute, "I", true},
    {"FeatureNameInAnyCase", "SAMPLE", "INTEGER", Feature::attribute, "I", true},
    {"HWndFindsHwnd", "CUSTOMER", "hWnd", Feature::attribute, "I", true},
    {"AttributeOfAncestor", "CUSTOMER", "data_was_accepted", Feature::attribute, "Z", true},
    {"AncestorLacksHeirAttribute", "BASE", "count", Feature::attribute, "I", false},
    {"SignatureIgnoredForAttribute", "SAMPLE", "dbl", Feature::attribute, "I", true},
    {"SignatureIgnoredForRoutine", "SAMPLE", "half", Feature::routine, "(C)V", true},
    {"RoutineIsNoAttribute", "SAMPLE", "seven", Feature::attribute, "I", false},
    {"AttributeIsNoRoutine", "SAMPLE", "integer", Feature::routine, "()I", false},
    {"StaticAttribute", "SAMPLE", "shared", Feature::static_attribute, "I", true},
    {"InstanceAttributeIsNotStatic", "SAMPLE", "integer", Feature::static_attribute, "I", false},
    {"StaticRoutine", "SAMPLE", "twice", Feature::static_routine, "()I", true},
    {"StaticRoutineIsNoInstanceRoutine", "SAMPLE", "twice", Feature::routine, "()I", false},
    {"GenericClassAsTheRunTimeNamesIt", "ARRAY[_INTEGER]", "lower", Feature::attribute, "I", true},
    {"GenericClassWithoutUnderscoreMisses", "ARRAY[INTEGER]", "lower", Feature::attribute, "I",
     false},
    {"FromCOfIntegerArrays", "array[_integer]", "from_c", Feature::routine, "()V", true},
    {"StringClass", "STRING", "count", Feature::attribute, "I", false},
};

// Field and method ids are both pointers, so void* can hold either one, and the test only asks
// whether it is null.
void* look_up(JNIEnv* env, jclass found_class, const LookupCase& c) {
    switch (c.kind) {
    case Feature::attribute: return env->GetFieldID(found_class, c.feature, c.signature);
    case Feature::routine: return env->GetMethodID(found_class, c.feature, c.signature);
    case Feature::static_attribute:
        return env->GetStaticFieldID(found_class, c.feature, c.signature);
    case Feature::static_routine:
        return env->GetStaticMethodID(found_class, c.feature, c.signature);
    }
    return nullptr;
}

class Lookup : public testing::TestWithParam<LookupCase> {
protected:
    void SetUp() override {
        register_fixture_classes();
        register_sample_classes();
    }
};

TEST_P(Lookup, FindsByNameOnly) {
    JNIEnv* env = table();
    const LookupCase& c = GetParam();
    jclass found_class = env->FindClass(c.class_name);
    // The second lookup is skipped when no class was found, so the exception examined below is the
    // one FindClass left.
    void* feature = found_class != nullptr ? look_up(env, found_class, c) : nullptr;
    EXPECT_EQ(feature != nullptr, c.found);
    // A hit must leave nothing pending and a miss must leave an exception, so null alone does not
    // pass for a proper failure.
    EXPECT_EQ(take_exception().empty(), c.found);
}

INSTANTIATE_TEST_SUITE_P(corerun, Lookup, testing::ValuesIn(lookup_cases), CaseName{});

// The routine is virtual and the heir overrides it, which lets the results 1 and 2 tell which body
// ran.
struct Parent : corerun::Object {
    virtual std::int32_t kind() const { return 1; }
};

struct Child : Parent {
    std::int32_t kind() const override { return 2; }
};

void register_parent_and_child() {
    // The initializer of a static local runs once per process. Setup happens before each case, and
    // a second definition of the same type would be refused.
    static const bool registered = [] {
        // The parent goes first, because defining a class whose parent is not registered is an
        // error.
        corerun::define<Parent>("PARENT")
            .attribute("value", [](const Parent&) { return std::int32_t{1}; })
            .routine("kind", &Parent::kind);
        // CHILD declares value anew but not kind, so kind is found in PARENT's declaration and
        // only C++ dispatch can make it answer 2.
        corerun::define<Child, Parent>("CHILD").attribute(
            "value", [](const Child&) { return std::int32_t{2}; });
        return true;
    }();
    (void)registered;
}

// The class a feature is looked up in decides which declaration serves; a C++ virtual
// routine still dispatches on the object.
struct DispatchCase {
    const char* name;
    const char* class_name;
    const char* feature;
    bool routine;
    std::int32_t expected;
    friend void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }
};

// The object is a Child in all three rows. Looking up value in PARENT still gives 1, as the
// attribute is served by the declaration found, while kind gives 2 because the override runs.
const DispatchCase dispatch_cases[] = {
    {"HeirRedefinitionWins", "CHILD", "value", false, 2},
    {"AncestorDeclarationThroughAncestor", "PARENT", "value", false, 1},
    {"InheritedRoutineRunsVirtually", "CHILD", "kind", true, 2},
};

class Dispatch : public testing::TestWithParam<DispatchCase> {
protected:
    void SetUp() override { register_parent_and_child(); }
    Child child;
};

TEST_P(Dispatch, ReadsTheDeclarationFound) {
    JNIEnv* env = table();
    const DispatchCase& c = GetParam();
    jobject object = corerun::handle_of(child);
    jclass found_class = env->FindClass(c.class_name);
    const jvalue no_arguments[32] = {};
    // The class handle serves only to obtain the id; the object passed to the call stays the same.
    const jint value =
        c.routine ? env->CallIntMethodA(object, env->GetMethodID(found_class, c.feature, "()I"),
                                        no_arguments)
                  : env->GetIntField(object, env->GetFieldID(found_class, c.feature, "I"));
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(take_exception(), "");
}

INSTANTIATE_TEST_SUITE_P(corerun, Dispatch, testing::ValuesIn(dispatch_cases), CaseName{});

// Each registration error gets types of its own: registrations last as long as the process.
template <int>
struct Spare : corerun::Object {
    std::int32_t value = 0;
};

struct RegistrationCase {
    const char* name;
    std::function<void()> registration;
    const char* error;
    friend void PrintTo(const RegistrationCase& c, std::ostream* os) { *os << c.name; }
};

// The first two rows clash with the SAMPLE that setup registered; the third clashes by type, under
// a name that is new.
const RegistrationCase registration_cases[] = {
    {"DuplicateClassName", [] { corerun::define<Spare<1>>("SAMPLE"); },
     "host class SAMPLE is registered twice"},
    {"DuplicateClassNameInOtherCase", [] { corerun::define<Spare<2>>("sample"); },
     "host class sample is registered twice"},
    {"DuplicateType", [] { corerun::define<Sample>("SAMPLE_AGAIN"); }, "is registered twice"},
    {"UnregisteredParent",
     [] {
         // Spare<3> is deliberately left undefined, so the heir has no registered parent to attach
         // to.
         struct Orphan : Spare<3> {};
         corerun::define<Orphan, Spare<3>>("ORPHAN");
     },
     "the parent of ORPHAN is not registered"},
    {"DuplicateFeature",
     [] {
         // Both names are the same once case is ignored, and the message repeats the spelling of
         // the second one.
         corerun::define<Spare<4>>("SPARE_FOUR")
             .attribute("value", &Spare<4>::value)
             .attribute("VALUE", &Spare<4>::value);
     },
     "SPARE_FOUR declares VALUE twice"},
    {"EmptyName", [] { corerun::define<Spare<5>>(""); }, "a host class needs a name"},
    {"HandleOfUnregisteredClass",
     [] {
         // Here the error comes from asking for a handle, not from a definition.
         Spare<6> unregistered;
         corerun::handle_of(unregistered);
     },
     "is not a registered host class"},
};

class Registration : public testing::TestWithParam<RegistrationCase> {
protected:
    void SetUp() override { register_sample_classes(); }
};

TEST_P(Registration, RefusesWhatTheTableCouldNotServe) {
    try {
        GetParam().registration();
        // Reached only if the registration was accepted, which is a failure for each of these
        // rows.
        ADD_FAILURE() << "registered";
    } catch (const std::logic_error& error) {
        // The text is compared as a part, since some messages begin with a type name that depends
        // on the compiler.
        EXPECT_NE(std::string(error.what()).find(GetParam().error), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(corerun, Registration, testing::ValuesIn(registration_cases), CaseName{});

}  // namespace
