/*
 * Forwards adding and removing resource files to the resource library; the two adding calls differ
 * only in the flag they hand to Add.
 */
#include "loomrun/loomrun.h"

#include "loomrun/interface/CResourceLibrary.h"

void loomrun_add_res_file(JNIEnv*, const char* name) { loomrun_make_resource_library().Add(name, false); }

void loomrun_add_res_file_default(JNIEnv*, const char* name) { loomrun_make_resource_library().Add(name, true); }

void loomrun_remove_res_file(JNIEnv*, const char* name) { loomrun_make_resource_library().Remove(name); }

void* set_ni_table(void* table) { return table; }
