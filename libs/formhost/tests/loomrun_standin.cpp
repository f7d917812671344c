/*
 * Answers a library's C exports from one shared record instead of doing their work. A test resets
 * the record, sets the answers it wants, runs the code that calls these functions, and then reads
 * back the lines they left. Services return the number or text held in the record, except for a
 * few with a fixed reply of their own.
 */
#include "loomrun_standin.h"

#include <corerun/jni_table.h>
#include <loomrun/loomrun.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Shared by all the functions below with no lock, so calls must come from one thread at a time.
LoomrunStandIn standin;

// An address would differ from run to run, so the pointer is reduced to a fixed word that a test
// can expect.
std::string table_of(JNIEnv* table) { return table == get_jni_table(0) ? "table" : "other table"; }

// Handles of objects and windows as their numbers.
std::string number_of(const void* handle) { return std::to_string(reinterpret_cast<std::uintptr_t>(handle)); }

// Lines are added at the end, so a test can check the order of the calls as well as their text.
void record(std::string line) { standin.calls.push_back(std::move(line)); }

// Entries each ended by a NUL character, up to the empty one.
std::string filter_of(const char* filter) {
    std::string entries;
    // Each step skips an entry and its NUL. The walk ends at an empty entry, so the filter must
    // not be null and must close with two NULs.
    for (const char* entry = filter; *entry != '\0'; entry += std::strlen(entry) + 1) {
        // The length is passed because the NUL has to be copied too; the form without it would
        // stop in front of it.
        entries.append(entry, std::strlen(entry) + 1);
    }
    // Puts back the closing empty entry: "a", "b" and the end make five characters. An empty
    // filter gives a single NUL.
    return entries + '\0';
}

char* answer_block() {
    // A null pointer is how a cancelled dialog answers; a chosen but empty text still gives a
    // block.
    if (!standin.chosen) return nullptr;
    // One byte more for the closing NUL. The block passes to the caller, who has to release it
    // with free.
    char* block = static_cast<char*>(std::malloc(standin.chosen->size() + 1));
    std::memcpy(block, standin.chosen->c_str(), standin.chosen->size() + 1);
    return block;
}

}  // namespace

LoomrunStandIn& loomrun_standin() { return standin; }

// Assigns over the same object, so references taken earlier stay valid and see the defaults: no
// calls, answer 1, nothing chosen.
void reset_loomrun_standin() { standin = LoomrunStandIn(); }

extern "C" {

BOOL loomrun_display_form(JNIEnv* host_table, jobject object, const char* class_name, int form_number) {
    record("display_form " + table_of(host_table) + " " + number_of(object) + " " + class_name + " " +
           std::to_string(form_number));
    return standin.answer;
}

BOOL loomrun_independed_display_form(JNIEnv* host_table, jobject object, const char* class_name,
                                     int form_number) {
    record("independed_display_form " + table_of(host_table) + " " + number_of(object) + " " + class_name + " " +
           std::to_string(form_number));
    return standin.answer;
}

BOOL loomrun_close_form(JNIEnv* host_table, jobject object, BYTE accept) {
    // to_string takes the BYTE as an int, so the line holds its number and not a character.
    record("close_form " + table_of(host_table) + " " + number_of(object) + " " + std::to_string(accept));
    return standin.answer;
}

int loomrun_update_widget(JNIEnv* host_table, jobject object, BYTE force) {
    record("update_widget " + table_of(host_table) + " " + number_of(object) + " " + std::to_string(force));
    return standin.answer;
}

void loomrun_reattach(JNIEnv* host_table, jobject object) {
    record("reattach " + table_of(host_table) + " " + number_of(object));
}

BOOL loomrun_validate_widget(JNIEnv* host_table, jobject object, BYTE all, BYTE quiet) {
    record("validate_widget " + table_of(host_table) + " " + number_of(object) + " " + std::to_string(all) + " " +
           std::to_string(quiet));
    return standin.answer;
}

void loomrun_add_res_file(JNIEnv* host_table, const char* name) {
    record("add_res_file " + table_of(host_table) + " " + name);
}

void loomrun_remove_res_file(JNIEnv* host_table, const char* name) {
    record("remove_res_file " + table_of(host_table) + " " + name);
}

int loomrun_peek_messages(void) {
    record("peek_messages");
    // A fixed 0, whatever `answer` holds.
    return 0;
}

int loomrun_set_icon(int host_table_position, HINSTANCE module, int icon_id) {
    record("set_icon " + std::to_string(host_table_position) + " " + std::to_string(icon_id));
    // The module is kept apart because the recorded line leaves it out.
    standin.icon_module = module;
    // Hands the given number back, so `answer` plays no part here.
    return icon_id;
}

char* loomrun_get_open_fname(int host_table_position, const char* filter, const char* title,
                             const char* default_extension, DWORD flags) {
    // The filter holds NULs, so it is kept in its own field and not in the line.
    standin.filter = filter_of(filter);
    record("get_open_fname " + std::to_string(host_table_position) + " " + title + " " + default_extension + " " +
           std::to_string(flags));
    return answer_block();
}

char* loomrun_get_save_fname(int host_table_position, const char* filter, const char* title,
                             const char* initial_name, const char* default_extension, DWORD flags) {
    standin.filter = filter_of(filter);
    record("get_save_fname " + std::to_string(host_table_position) + " " + title + " " + initial_name + " " +
           default_extension + " " + std::to_string(flags));
    return answer_block();
}

char* browse_folder_name(int host_table_position, HWND owner, const char* title, const char* initial_folder,
                         UINT flags) {
    // No filter is passed here, so the field keeps that of an earlier dialog.
    record("browse_folder_name " + std::to_string(host_table_position) + " " + number_of(owner) +
           " " + title + " " + initial_folder + " " + std::to_string(flags));
    return answer_block();
}

}  // extern "C"
