// A C++ host program with one person form: writes person.vlf into a temporary folder, shows
// form 1 of PERSON for a person whose attributes the arguments "name=value" set, and prints
// what the person holds afterwards, also into person.txt. The beeps it heard go to the error
// stream.

#include "person_form.h"
#include "person_object.h"
#include "temporary_base.h"

#include "loomrun/loomrun.h"
#include "win32/user.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argument_count, char** arguments) {
    corerun::set_strict(true);
    register_person_class();
    Person person;
    for (int index = 1; index < argument_count; ++index) {
        if (!set_person_attribute(person, arguments[index])) {
            std::fprintf(stderr, "widgethost: no such attribute or value: %s\n", arguments[index]);
            return 2;
        }
    }
    JNIEnv* host_table = get_jni_table(0);
    const auto write = [](const std::string& path) { return write_person_base(path); };
    if (!add_temporary_base(host_table, "widgethost", "person.vlf", write)) return 1;
    const BOOL display = loomrun_display_form(host_table, corerun::handle_of(person), "PERSON", 1);
    const std::string line = person_line(person, display & 0xFF);
    std::printf("%s\n", line.c_str());
    std::ofstream("person.txt") << line << '\n';
    std::fprintf(stderr, "beeps=%d\n", win32::user::beep_count());
    return 0;
}
