/*
 * Declares the C entry points of the end-to-end checks with one shared shape, no arguments and no
 * result, so the C++ test can hold them in its tables as plain function pointers.
 */
#pragma once

/* The end-to-end checks, written in C and run by end_to_end_test.cpp. */

#ifdef __cplusplus
extern "C" {
#endif

void check_version_names_eiffel_host(void);
void check_classes_found_by_host_name(void);
void check_integer_attribute_read(void);
void check_inherited_attributes_written(void);
void check_string_attribute_read(void);
void check_string_attribute_assigned(void);
void check_double_and_character_read(void);
void check_void_reference_read(void);
void check_procedure_called_through_int_form(void);
void check_function_called_with_mixed_arguments(void);
void check_thrown_exception_pending(void);
void check_array_read(void);
void check_region_outside_array_rejected(void);
void check_array_filled_from_c(void);
void check_message_handler_gets_four_integers(void);
void check_double_release_of_global_reference(void);
void check_destroyed_object_handle_stale(void);
/* Called inside a death test, which passes only if the process stops with a message naming
   MonitorEnter. */
void call_monitor_enter(void);

#ifdef __cplusplus
}
#endif
