#pragma once

#include <jni.h>

// The numbers of the fields of a Java host's java.util.Calendar that the date-time picker
// exchanges, read from the host once for the runtime's state.
struct CalendarFields {
    jint year = 0;
    jint month = 0;
    jint day_of_week = 0;
    jint day_of_month = 0;
    jint hour_of_day = 0;
    jint minute = 0;
    jint second = 0;
    jint millisecond = 0;
};

// Throws a CClassException when the host has no such class and a CFeatureException for a
// missing field, each by pointer; they are read again at the next call then.
const CalendarFields& calendar_fields(JNIEnv* host_table);
