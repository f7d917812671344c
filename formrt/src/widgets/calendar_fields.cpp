/*
 * Reads the numbers of the Calendar constants by name through JNI and keeps them in the runtime
 * state. A table pairs each constant's name with the member that receives it, so one loop fills
 * the whole struct. Later calls answer from the kept copy without touching the host.
 */
#include "calendar_fields.h"

#include "loomrun/JavaXCP.h"
#include "loomrun/runtime_state.h"

#include "forms/form_assertions.h"
#include "host_table.h"
#include "interface/host_frame.h"

#include <memory>
#include <string>

namespace {

// A further constant needs a member in CalendarFields and a row in the table; the loop stays as it
// is.
struct FieldName {
    const char* name;
    jint CalendarFields::*number;
};

constexpr FieldName field_names[] = {
    {"YEAR", &CalendarFields::year},
    {"MONTH", &CalendarFields::month},
    {"DAY_OF_WEEK", &CalendarFields::day_of_week},
    {"DAY_OF_MONTH", &CalendarFields::day_of_month},
    {"HOUR_OF_DAY", &CalendarFields::hour_of_day},
    {"MINUTE", &CalendarFields::minute},
    {"SECOND", &CalendarFields::second},
    {"MILLISECOND", &CalendarFields::millisecond},
};

CalendarFields read_fields(JNIEnv* host_table) {
    const HostFrame frame(host_table);
    const jclass calendar = host_table->FindClass("java/util/Calendar");
    // The exception test stands first so that it also runs for a null class; most JNI calls are
    // not allowed while an exception is pending.
    if (take_host_exception(host_table) || calendar == nullptr) {
        throw CClassException("class not found ", "java.util.Calendar");
    }
    CalendarFields fields;
    for (const FieldName& field : field_names) {
        const jfieldID id = host_table->GetStaticFieldID(calendar, field.name, "I");
        if (take_host_exception(host_table) || id == nullptr) {
            throw CFeatureException("static field not found ", ("Calendar." + std::string(field.name)).c_str());
        }
        fields.*field.number = host_table->GetStaticIntField(calendar, id);
    }
    if (describe_host_exception(host_table)) form_assertion(host_table, "Class Calendar initialization failed");
    take_host_exception(host_table);
    return fields;
}

}  // namespace

const CalendarFields& calendar_fields(JNIEnv* host_table) {
    std::unique_ptr<CalendarFields>& fields = loomrun_state().calendar_fields;
    // The pointer is set only after a complete read, so a throw from read_fields leaves it empty.
    if (!fields) fields = std::make_unique<CalendarFields>(read_fields(host_table));
    return *fields;
}
