/* The table as the form runtime uses it: only get_jni_table(0) and (*env)->... calls. */
#define _POSIX_C_SOURCE 200809L

#include "end_to_end_checks.h"

#include "end_to_end_fixture.h"

#include <corerun/jni_table.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

/* Searches the object's own class, so inherited attributes are found as well. A miss gives NULL
   and leaves an exception pending. */
static jfieldID field(JNIEnv* env, jobject object, const char* name, const char* signature) {
    return (*env)->GetFieldID(env, (*env)->GetObjectClass(env, object), name, signature);
}

static jmethodID method(JNIEnv* env, jobject object, const char* name, const char* signature) {
    return (*env)->GetMethodID(env, (*env)->GetObjectClass(env, object), name, signature);
}

/* Goes through the Object form, which answers with a handle because the attribute refers to an
   array. */
static jobject customer_ids(JNIEnv* env, jobject customer) {
    return (*env)->GetObjectField(env, customer, field(env, customer, "ids", "I"));
}

/* What ExceptionDescribe writes on stderr. */
static void describe_into(JNIEnv* env, char* text, size_t size) {
    /* Empties what is already buffered while stderr still points to its usual place, so it does
       not end up in the capture. */
    fflush(stderr);
    FILE* capture = tmpfile();
    /* Keeps a second descriptor for the real stderr, which is needed to put it back afterwards. */
    const int saved = dup(STDERR_FILENO);
    dup2(fileno(capture), STDERR_FILENO);
    (*env)->ExceptionDescribe(env);
    /* Has to happen before the descriptor is restored; text still buffered by then would go to the
       real stderr and be missing from the capture. */
    fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    /* The duplicated descriptor shares its file position with the capture, which therefore stands
       at the end of the text just written. */
    rewind(capture);
    /* One byte is held back for the terminating zero, so longer output is cut off at size - 1. */
    const size_t length = fread(text, 1, size - 1, capture);
    text[length] = '\0';
    fclose(capture);
}

void check_version_names_eiffel_host(void) {
    JNIEnv* env = get_jni_table(0);
    CHECK((*env)->GetVersion(env) == 0xEFFE);
}

void check_classes_found_by_host_name(void) {
    JNIEnv* env = get_jni_table(0);
    /* The handle is not used; the call comes first so that the fixture is in place before its
       class is looked up. */
    fixture_new_customer();
    CHECK((*env)->FindClass(env, "customer") != NULL);
    CHECK((*env)->FindClass(env, "ARRAY[INTEGER]") == NULL);
    /* The failed lookup leaves an exception, which is cleared so that the final check speaks only
       for the lookup after it. */
    CHECK((*env)->ExceptionOccurred(env) != NULL);
    (*env)->ExceptionClear(env);
    CHECK((*env)->FindClass(env, "ARRAY[_INTEGER]") != NULL);
    CHECK(!(*env)->ExceptionCheck(env));
}

void check_integer_attribute_read(void) {
    JNIEnv* env = get_jni_table(0);
    jobject customer = fixture_new_customer();
    /* The name is in capitals on purpose, as the same attribute is found under "count" elsewhere. */
    jfieldID count = field(env, customer, "COUNT", "I");
    CHECK(count != NULL);
    CHECK((*env)->GetIntField(env, customer, count) == 42);
}

void check_inherited_attributes_written(void) {
    JNIEnv* env = get_jni_table(0);
    jobject customer = fixture_new_customer();
    jclass customer_class = (*env)->FindClass(env, "CUSTOMER");
    /* The id is taken from the class found by name, with no object involved, and then serves for
       the customer. */
    jfieldID accepted = (*env)->GetFieldID(env, customer_class, "data_was_accepted", "Z");
    (*env)->SetBooleanField(env, customer, accepted, 1);
    CHECK(fixture_data_was_accepted(customer));
    jfieldID window = field(env, customer, "hWnd", "I");
    CHECK(window != NULL);
    (*env)->SetIntField(env, customer, window, 0x00010234);
    /* The fixture reads the value on the host side, so the check does not depend on the table's
       own getter. */
    CHECK(fixture_hwnd(customer) == 0x00010234);
}

void check_string_attribute_read(void) {
    JNIEnv* env = get_jni_table(0);
    jobject customer = fixture_new_customer();
    /* The Int form returns the string's handle as a number; widening it to intptr_t first makes
       the conversion to a pointer well sized. */
    jstring name =
        (jstring)(intptr_t)(*env)->GetIntField(env, customer, field(env, customer, "name", "I"));
    CHECK(name != NULL);
    /* The text has 5 characters, but ü and ß take two bytes each in UTF-8, which makes 7 bytes. */
    CHECK((*env)->GetStringUTFLength(env, name) == 7);
    CHECK((*env)->GetStringLength(env, name) == 5);
    const char* bytes = (*env)->GetStringUTFChars(env, name, NULL);
    CHECK(strcmp(bytes, "Grüße") == 0);
    (*env)->ReleaseStringUTFChars(env, name, bytes);
}

void check_string_attribute_assigned(void) {
    JNIEnv* env = get_jni_table(0);
    jobject customer = fixture_new_customer();
    jfieldID name = field(env, customer, "name", "I");
    jstring text = (*env)->NewStringUTF(env, "Zoë");
    (*env)->SetIntField(env, customer, name, (jint)(intptr_t)text);
    CHECK(strcmp(fixture_name(customer), "Zoë") == 0);
    (*env)->SetIntField(env, customer, name, 0);
    /* Handle 0 assigns an empty string; it is not an error for a string attribute. */
    CHECK(strcmp(fixture_name(customer), "") == 0);
}

void check_double_and_character_read(void) {
    JNIEnv* env = get_jni_table(0);
    jobject customer = fixture_new_customer();
    CHECK((*env)->GetDoubleField(env, customer, field(env, customer, "price", "D")) == 2.5);
    /* A character is handed out as its code, and 120 is the code of 'x'. */
    CHECK((*env)->GetIntField(env, customer, field(env, customer, "flag", "I")) == 120);
}

void check_void_reference_read(void) {
    JNIEnv* env = get_jni_table(0);
    jobject customer = fixture_new_customer();
    jfieldID partner = field(env, customer, "partner", "I");
    CHECK((*env)->GetIntField(env, customer, partner) == 0);
    CHECK((*env)->GetObjectField(env, customer, partner) == NULL);
    /* Void and failure both answer 0, so only the absence of an exception shows that the reads
       succeeded. */
    CHECK(!(*env)->ExceptionCheck(env));
}

void check_procedure_called_through_int_form(void) {
    JNIEnv* env = get_jni_table(0);
    jobject customer = fixture_new_customer();
    /* The whole block is zeroed and the routine's arguments are filled in from the front. */
    jvalue arguments[32] = {0};
    arguments[0].i = 7;
    jint answer =
        (*env)->CallIntMethodA(env, customer, method(env, customer, "set_count", "()I"), arguments);
    /* A procedure has no result, so the Int form gives 0; that the call took place is seen from
       the count below. */
    CHECK(answer == 0);
    CHECK(fixture_count(customer) == 7);
}

void check_function_called_with_mixed_arguments(void) {
    JNIEnv* env = get_jni_table(0);
    jobject customer = fixture_new_customer();
    jvalue arguments[32] = {0};
    /* Each argument goes into the union member of its own type; a double stored through the
       integer member would be read back as something else. */
    arguments[0].i = 2;
    arguments[1].d = 0.5;
    CHECK((*env)->CallDoubleMethodA(env, customer, method(env, customer, "total", "()D"),
                                    arguments) == 2.5);
}

void check_thrown_exception_pending(void) {
    JNIEnv* env = get_jni_table(0);
    jobject customer = fixture_new_customer();
    jvalue arguments[32] = {0};
    (*env)->CallVoidMethodA(env, customer, method(env, customer, "fail", "()V"), arguments);
    CHECK((*env)->ExceptionCheck(env));
    char described[256];
    /* Done while the exception is still pending, since the description is made from it. */
    describe_into(env, described, sizeof described);
    /* The comparison is exact, including the prefix and the line end, so any extra output on
       stderr would fail it too. */
    CHECK(strcmp(described, "host exception: CUSTOMER.fail: out of stock\n") == 0);
    (*env)->ExceptionClear(env);
    CHECK((*env)->ExceptionOccurred(env) == NULL);
}

void check_array_read(void) {
    JNIEnv* env = get_jni_table(0);
    jobject customer = fixture_new_customer();
    jobject ids = customer_ids(env, customer);
    CHECK((*env)->GetArrayLength(env, ids) == 3);
    CHECK((*env)->GetIntField(env, ids, field(env, ids, "lower", "I")) == 5);
    /* Position 1 is the second item whatever the lower bound of 5 says, and its value 8 arrives in
       place of a pointer. */
    CHECK((*env)->GetObjectArrayElement(env, ids, 1) == (jobject)8);
}

void check_region_outside_array_rejected(void) {
    JNIEnv* env = get_jni_table(0);
    jobject customer = fixture_new_customer();
    /* Stays -1 if nothing is copied; with three items, position 3 lies just past the end. */
    jint value = -1;
    (*env)->GetIntArrayRegion(env, customer_ids(env, customer), 3, 1, &value);
    CHECK(value == -1);
    CHECK((*env)->ExceptionCheck(env));
    (*env)->ExceptionClear(env);
}

void check_array_filled_from_c(void) {
    JNIEnv* env = get_jni_table(0);
    jobject customer = fixture_new_customer();
    jobject ids = customer_ids(env, customer);
    /* The variadic call passes the address of these integers and their number, 2, so the array
       must outlive the call. */
    int32_t selection[] = {4, 5};
    (*env)->CallObjectMethod(env, ids, method(env, ids, "from_c", "()V"), selection, 2);
    CHECK(!(*env)->ExceptionCheck(env));
    CHECK((*env)->GetArrayLength(env, ids) == 2);
    /* Filling the array replaces its bounds as well as its items: the lower bound was 5 and is now
       1, under the same handle. */
    CHECK((*env)->GetIntField(env, ids, field(env, ids, "lower", "I")) == 1);
    CHECK((*env)->GetObjectArrayElement(env, ids, 0) == (jobject)4);
    CHECK((*env)->GetObjectArrayElement(env, ids, 1) == (jobject)5);
}

void check_message_handler_gets_four_integers(void) {
    JNIEnv* env = get_jni_table(0);
    jobject customer = fixture_new_customer();
    jmethodID handler = method(env, customer, "internal_handle_message", "(IIII)I");
    /* The four integers travel as variadic arguments and must arrive in the same order, which the
       distinct values make visible. */
    CHECK((*env)->CallIntMethod(env, customer, handler, 1, 0x113, 7, 0x00280078) == 0);
    int32_t message[4];
    fixture_last_message(customer, message);
    CHECK(message[0] == 1);
    CHECK(message[1] == 0x113);
    CHECK(message[2] == 7);
    CHECK(message[3] == 0x00280078);
}

/* Two references are taken but three are released, the last through the original handle, so the
   final release is one too many. */
void check_double_release_of_global_reference(void) {
    JNIEnv* env = get_jni_table(0);
    jobject customer = fixture_new_customer();
    jobject first = (*env)->NewGlobalRef(env, customer);
    jobject second = (*env)->NewGlobalRef(env, customer);
    CHECK((*env)->IsSameObject(env, first, second));
    (*env)->DeleteGlobalRef(env, first);
    (*env)->DeleteGlobalRef(env, second);
    (*env)->DeleteGlobalRef(env, customer);
}

void check_destroyed_object_handle_stale(void) {
    JNIEnv* env = get_jni_table(0);
    jobject customer = fixture_new_customer();
    /* The id is obtained while the customer still exists, because the lookup itself goes through
       the object. */
    jfieldID count = field(env, customer, "count", "I");
    fixture_destroy_customer(customer);
    /* The old handle must be refused and answer 0, not reach the memory of the destroyed object. */
    CHECK((*env)->GetIntField(env, customer, count) == 0);
    CHECK((*env)->ExceptionCheck(env));
    (*env)->ExceptionClear(env);
}

/* Makes the one call and checks nothing itself; what comes of it is left to the caller. */
void call_monitor_enter(void) {
    JNIEnv* env = get_jni_table(0);
    (*env)->MonitorEnter(env, fixture_new_customer());
}
