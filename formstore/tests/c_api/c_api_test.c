/* Saves and reopens bases through the C interface alone and checks the bytes and the items. */
#define _POSIX_C_SOURCE 200809L

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "loomstore.h"

/* These values are compared with what vlf_get_item_tag returns and passed as the kind to
   vlf_add_property, so they must match the library's own numbers. KIND_ORDERED and KIND_SORTED
   hold children, the rest a single value. */
enum { KIND_ORDERED = 1, KIND_SORTED = 2, KIND_INTEGER = 10, KIND_STRING = 11, KIND_BOOLEAN = 12 };
enum { KIND_CHARACTER = 13, KIND_DOUBLE = 14 };

/* Failed checks add up here instead of ending the run, and main turns a nonzero count into exit
   status 1. */
static int failures;

/* A failed check returns to its caller, so a test that goes on to use a pointer still has to test
   it for null itself. */
static void check(int ok, const char* what, const char* test, int line) {
    if (ok) return;
    fprintf(stderr, "FAIL %s (c_api_test.c:%d): %s\n", test, line, what);
    ++failures;
}

/* A macro, so that the text of the condition, __func__ and __LINE__ come from the place of the
   check and not from check(). */
#define CHECK(condition) check((condition) != 0, #condition, __func__, __LINE__)

/* Holds the mkdtemp template first and then the real folder name, so main has to fill it before a
   test builds a path. */
static char folder[4096];

/* The result is cut off at size. Callers pass a buffer 32 bytes larger than folder, which leaves
   room for the slash and a short file name. */
static void path_in_folder(char* path, size_t size, const char* name) {
    snprintf(path, size, "%s/%s", folder, name);
}

/* The whole expected file for an empty base with project name "P" and type 0xEFFE. The array's
   size is also the expected file length, 52 bytes. */
static const unsigned char empty_base_bytes[] = {
    0x17, 0x00, 0x00, 0x00, 'V',  'i',  'e',  'w',  'l',  'o',  'o',  'm',  ' ',
    'r',  'e',  's',  'o',  'u',  'r',  'c',  'e',  ' ',  'f',  'i',  'l',  'e',
    '\n', 0x1e, 0x00, 0xfe, 0xef, 0x01, 0x00, 0x00, 0x00, 'P',  0x00, 0x00, 0x00,
    0x00, 0x11, 0x27, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};

static void empty_base_is_written_byte_for_byte(void) {
    char path[sizeof folder + 32];
    path_in_folder(path, sizeof path, "empty.vlf");
    FormBaseHandle base = vlf_new_base("P", 0xEFFE);
    CHECK(vlf_saveas_base(base, path) == 1);
    vlf_close_base(base);

    /* The 16 spare bytes let fread return more than 52 when the file is too long, so extra bytes
       at the end show up as a wrong size. */
    unsigned char bytes[sizeof empty_base_bytes + 16];
    FILE* file = fopen(path, "rb");
    CHECK(file != NULL);
    if (!file) return;
    const size_t size = fread(bytes, 1, sizeof bytes, file);
    fclose(file);
    /* Removed before the comparisons, because each of them may return early and main's rmdir needs
       an empty folder. */
    remove(path);
    if (size != sizeof empty_base_bytes) {
        fprintf(stderr, "FAIL %s: wrote %zu bytes, expected %zu\n", __func__, size, sizeof empty_base_bytes);
        ++failures;
        return;
    }
    for (size_t i = 0; i < size; ++i) {
        if (bytes[i] != empty_base_bytes[i]) {
            fprintf(stderr, "FAIL %s: byte %zu is %02x, expected %02x\n", __func__, i, bytes[i], empty_base_bytes[i]);
            ++failures;
            return;
        }
    }
}

static int is_container(ItemHandle item) {
    const ValueKind kind = vlf_get_item_tag(item);
    return kind == KIND_ORDERED || kind == KIND_SORTED;
}

/* Reports the first difference between two trees and returns 0 there. */
static int same_tree(ItemHandle saved, ItemHandle read, const char* where) {
    if (vlf_get_item_tag(saved) != vlf_get_item_tag(read) || vlf_get_item_sign(saved) != vlf_get_item_sign(read)) {
        fprintf(stderr, "FAIL %s: item %d of kind %d came back as item %d of kind %d\n", where,
                vlf_get_item_sign(saved), vlf_get_item_tag(saved), vlf_get_item_sign(read), vlf_get_item_tag(read));
        return 0;
    }
    if (!is_container(saved)) {
        /* The first text is copied before the second call, so the comparison doesn't depend on it
           outliving that call. Values must stay under 256 bytes, or the cut copy would differ from
           an equal text. */
        char text[256];
        snprintf(text, sizeof text, "%s", vlf_get_simple_item_value(saved));
        const char* read_text = vlf_get_simple_item_value(read);
        if (strcmp(text, read_text) != 0) {
            fprintf(stderr, "FAIL %s: item %d was \"%s\", came back \"%s\"\n", where, vlf_get_item_sign(saved), text,
                    read_text);
            return 0;
        }
        return 1;
    }
    if (vlf_get_children_count(saved) != vlf_get_children_count(read)) {
        fprintf(stderr, "FAIL %s: container %d had %d children, came back with %d\n", where, vlf_get_item_sign(saved),
                vlf_get_children_count(saved), vlf_get_children_count(read));
        return 0;
    }
    /* The counts are equal by now, so a position from the saved container also serves for the read
       one. Children are thus compared in order, and position 0 ends the walk. */
    for (ItemPosition p = vlf_get_first_prop_position(saved); p; p = vlf_get_next_prop_position(saved, p))
        if (!same_tree(vlf_item_by_position(saved, p), vlf_item_by_position(read, p), where)) return 0;
    return 1;
}

/* Builds one form with a property of each simple kind and a nested list. The caller owns the base
   and must close it. */
static FormBaseHandle base_with_every_kind(void) {
    FormBaseHandle base = vlf_new_base("P", 0xEFFE);
    ItemHandle form = vlf_add_form(base, "A", 1, "Main");
    vlf_add_property(form, KIND_STRING, 1, "h\xc3\xa9llo");
    vlf_add_property(form, KIND_BOOLEAN, 2, "FALSE");
    vlf_add_property(form, KIND_CHARACTER, 3, "Z");
    vlf_add_property(form, KIND_DOUBLE, 4, "2.5");
    vlf_add_property(form, KIND_INTEGER, 5, "0x1F");
    /* Both children get sign 7 on purpose, so the reopened list can show which one a lookup by
       sign finds. */
    ItemHandle list = vlf_add_property(form, KIND_ORDERED, 6, NULL);
    vlf_add_property(list, KIND_INTEGER, 7, "1");
    vlf_add_property(list, KIND_STRING, 7, "second");
    return base;
}

static void every_kind_comes_back_equal(void) {
    char path[sizeof folder + 32];
    path_in_folder(path, sizeof path, "kinds.vlf");
    FormBaseHandle saved = base_with_every_kind();
    CHECK(vlf_saveas_base(saved, path) == 1);

    FormBaseHandle read = vlf_open_base(path);
    /* Removed as soon as the open call is done, so the early return below leaves nothing behind in
       the folder. */
    remove(path);
    CHECK(read != NULL);
    if (!read) {
        vlf_close_base(saved);
        return;
    }
    CHECK(vlf_get_resource_version(read) == -268566498);
    CHECK(vlf_get_project_type(read) == 0xEFFE);
    CHECK(strcmp(vlf_get_project_name(read), "P") == 0);
    CHECK(vlf_get_class_count(read) == 1);
    CHECK(strcmp(vlf_get_form_alias(read, "A", 1), "Main") == 0);
    CHECK(vlf_get_form_sign(read, "A", 1) == vlf_get_form_sign(saved, "A", 1));
    ItemHandle form = vlf_get_form(read, "A", 1);
    CHECK(form != NULL);
    if (form) {
        CHECK(same_tree(vlf_get_form(saved, "A", 1), form, __func__));
        CHECK(strcmp(vlf_get_prop_str(vlf_get_prop(form, 1)), "h\xc3\xa9llo") == 0);
        CHECK(vlf_get_prop_boo(vlf_get_prop(form, 2)) == 0);
        CHECK(vlf_get_prop_char(vlf_get_prop(form, 3)) == 'Z');
        CHECK(vlf_get_prop_double(vlf_get_prop(form, 4)) == 2.5);
        /* The value was added as the text "0x1F", and 1 * 16 + 15 gives 31. */
        CHECK(vlf_get_prop_int(vlf_get_prop(form, 5)) == 31);
        ItemHandle list = vlf_get_prop(form, 6);
        /* Of the two children with sign 7 the lookup gives the one at position 1, whose value is
           1, and not "second". */
        CHECK(vlf_get_prop(list, 7) == vlf_item_by_position(list, 1));
        CHECK(vlf_get_prop_int(vlf_get_prop(list, 7)) == 1);
    }
    vlf_close_base(read);
    vlf_close_base(saved);
}

int main(void) {
    const char* temporary = getenv("TMPDIR");
    /* An empty TMPDIR counts as unset. The name must still end in the six X characters after
       snprintf, so an overlong TMPDIR makes mkdtemp fail and the run ends with 1. */
    snprintf(folder, sizeof folder, "%s/loomstore_c_api.XXXXXX", temporary && *temporary ? temporary : "/tmp");
    if (!mkdtemp(folder)) {
        perror("FAIL mkdtemp");
        return 1;
    }
    empty_base_is_written_byte_for_byte();
    every_kind_comes_back_equal();
    /* rmdir takes away only an empty folder, which is why each test removes its own file. */
    rmdir(folder);
    if (failures) {
        fprintf(stderr, "%d check(s) failed\n", failures);
        return 1;
    }
    printf("all checks passed\n");
    return 0;
}
