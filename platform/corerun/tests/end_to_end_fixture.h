#pragma once

/* What the C checks may use besides the table: customers made by the C++ fixture, the C++
   members behind their attributes, and a way to fail the test that runs them. */

#include <jni.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A new CUSTOMER (count 42, name "Grüße", price 2.5, flag 'x', no partner, ids lower 5 = 7, 8,
   9); it lives until fixture_destroy_customer or the end of the test. */
jobject fixture_new_customer(void);
void fixture_destroy_customer(jobject customer);
void fixture_destroy_customers(void);

int fixture_data_was_accepted(jobject customer);
int32_t fixture_count(jobject customer);
int32_t fixture_hwnd(jobject customer);
const char* fixture_name(jobject customer);
void fixture_last_message(jobject customer, int32_t message[4]);

void check_failed(const char* file, int line, const char* condition);

#ifdef __cplusplus
}
#endif

#define CHECK(condition) ((condition) ? (void)0 : check_failed(__FILE__, __LINE__, #condition))
