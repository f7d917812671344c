/*
 * Runs the checks written in C as parameterised gtest cases and compares the strict-mode reports
 * they cause with the ones listed for them. Reports are collected from just before a check starts;
 * afterwards the teardown requires that no exception is pending and destroys the fixture's
 * customers. A second suite calls slots the table does not provide, in a child process that must
 * die.
 */
#include "end_to_end_checks.h"
#include "end_to_end_fixture.h"
#include "strict_reports.hpp"
#include "table_cases.hpp"

#include <corerun/jni_table.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct Scenario {
    const char* name;
    void (*check)();
    // Parts of the strict-mode reports the scenario must cause, one per report.
    std::vector<std::string> reports = {};
    // gtest finds PrintTo through the argument's type and shows the case name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }
};

const Scenario scenarios[] = {
    {"VersionNamesEiffelHost", check_version_names_eiffel_host},
    {"ClassesFoundByHostName", check_classes_found_by_host_name},
    {"IntegerAttributeRead", check_integer_attribute_read},
    {"InheritedAttributesWritten", check_inherited_attributes_written},
    {"StringAttributeRead", check_string_attribute_read},
    {"StringAttributeAssigned", check_string_attribute_assigned},
    {"DoubleAndCharacterRead", check_double_and_character_read},
    {"VoidReferenceRead", check_void_reference_read},
    {"ProcedureCalledThroughIntForm", check_procedure_called_through_int_form},
    {"FunctionCalledWithMixedArguments", check_function_called_with_mixed_arguments},
    {"ThrownExceptionPending", check_thrown_exception_pending},
    {"ArrayRead", check_array_read},
    {"RegionOutsideArrayRejected", check_region_outside_array_rejected},
    {"ArrayFilledFromC", check_array_filled_from_c},
    {"MessageHandlerGetsFourIntegers", check_message_handler_gets_four_integers},
    {"DoubleReleaseOfGlobalReference",
     check_double_release_of_global_reference,
     {"DeleteGlobalRef: double release of CUSTOMER"}},
    {"DestroyedObjectHandleStale", check_destroyed_object_handle_stale,
     {"GetIntField: stale handle"}},
};

class CheckWrittenInC : public testing::TestWithParam<Scenario> {
protected:
    // Also runs after a failed assertion in the body, so customers made by one check do not reach
    // the next.
    void TearDown() override {
        JNIEnv* env = get_jni_table(0);
        EXPECT_FALSE(env->ExceptionCheck()) << "the check left an exception pending";
        fixture_destroy_customers();
    }
};

TEST_P(CheckWrittenInC, Passes) {
    StrictReports reports;
    GetParam().check();
    const auto& expected = GetParam().reports;
    // Must be an ASSERT: the loop below indexes the reports by the expected count. A scenario that
    // lists no reports thereby demands that there are none.
    ASSERT_EQ(reports.lines().size(), expected.size()) << testing::PrintToString(reports.lines());
    // Reports are matched in order and by substring, so "GetIntField: stale handle" fits whatever
    // handle number follows it.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NE(reports.lines()[i].find(expected[i]), std::string::npos) << reports.lines()[i];
}

INSTANTIATE_TEST_SUITE_P(corerun, CheckWrittenInC, testing::ValuesIn(scenarios), CaseName{});

// Every slot the table does not provide stops the program, naming the slot.
struct UnprovidedSlot {
    const char* name;
    void (*call)();
    friend void PrintTo(const UnprovidedSlot& s, std::ostream* os) { *os << s.name; }
};

const UnprovidedSlot unprovided_slots[] = {
    {"MonitorEnter", call_monitor_enter},
    {"GetSuperclass",
     [] { get_jni_table(0)->GetSuperclass(get_jni_table(0)->FindClass("CUSTOMER")); }},
    {"CallStaticIntMethod",
     [] {
         JNIEnv* env = get_jni_table(0);
         // Goes through the function table directly because the C++ wrapper of this variadic call
         // forwards to CallStaticIntMethodV, a different slot with a different name.
         env->functions->CallStaticIntMethod(env, nullptr, nullptr, 1, 2);
     }},
};

class UnprovidedSlotDeathTest : public testing::TestWithParam<UnprovidedSlot> {};

TEST_P(UnprovidedSlotDeathTest, AbortsNamingTheSlot) {
    // The text after the name makes the match exact: a message naming CallStaticIntMethodV would
    // not fit "CallStaticIntMethod is not provided".
    EXPECT_DEATH(GetParam().call(), std::string("corerun: host-table function ") + GetParam().name +
                                        " is not provided");
}

INSTANTIATE_TEST_SUITE_P(corerun, UnprovidedSlotDeathTest, testing::ValuesIn(unprovided_slots),
                         CaseName{});

}  // namespace
