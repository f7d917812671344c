// Saves a form base with one form of its host class GREETING into the file its argument names,
// opens it again through libloomstore and lists it, registers it with libloomrun, and reads its
// greeting's count through corerun's host table.
#include <corerun/corerun.hpp>
#include <loomrun/loomrun.h>
#include <loomstore.h>

#include <cstdint>
#include <cstdio>

struct Greeting : corerun::Object {
    std::int32_t count = 3;
};

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: greeting_host <form base>\n");
        return 2;
    }
    FormBaseHandle made = vlf_new_base("Greetings", 0xEFFE);
    vlf_add_form(made, "GREETING", 1, "Hello");
    const bool saved = vlf_saveas_base(made, argv[1]) != 0;
    vlf_close_base(made);
    FormBaseHandle base = saved ? vlf_open_base(argv[1]) : nullptr;
    if (!base) {
        std::fprintf(stderr, "greeting_host: cannot save and open %s\n", argv[1]);
        return 1;
    }
    for (ItemPosition c = vlf_get_first_class(base); c; c = vlf_get_next_class(base, c)) {
        ClassEntryHandle entry = vlf_class_item(base, c);
        for (ItemPosition f = vlf_get_first_class_form(entry); f; f = vlf_get_next_class_form(entry, f)) {
            FormEntryHandle form = vlf_class_form_item(entry, f);
            std::printf("class %s form %d alias %s\n", vlf_class_item_name(entry), vlf_class_form_item_id(form),
                        vlf_class_form_item_alias(form));
        }
    }
    vlf_close_base(base);

    corerun::define<Greeting>("GREETING").attribute("count", &Greeting::count);
    Greeting greeting;
    JNIEnv* table = get_jni_table(0);
    loomrun_add_res_file(table, argv[1]);
    const jfieldID count = table->GetFieldID(table->FindClass("GREETING"), "count", "I");
    std::printf("host table 0x%x, count %d\n", static_cast<unsigned>(table->GetVersion()),
                static_cast<int>(table->GetIntField(corerun::handle_of(greeting), count)));
    loomrun_remove_res_file(table, argv[1]);
    return 0;
}
