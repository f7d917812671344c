/*
 * Makes Person usable as the host object of the person form. Registration publishes its attributes
 * and routines to corerun under the names the form base refers to, so that a form can read, write
 * and call them. The rest serves the program around the form: attributes are set from "name=value"
 * text beforehand, and the resulting state is turned into one line for printing. The parsing
 * helpers leave their target unchanged when they fail.
 */
#include "person_object.h"

#include "loomrun/loomrun.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

// Accept is 1 for confirm and 0 for dismiss; the form to close is found through the object's
// handle.
void close_form(Person& person, BYTE accept) {
    loomrun_close_form(get_jni_table(0), corerun::handle_of(person), accept);
}

// The whole text must be a number: "12x" fails because parsing stops at the x, and empty text or a
// value outside the type, such as 3000000000 for 32 bits, gives an error code. Leading spaces and
// a plus sign are refused too, while "-1" is read.
template <typename Number>
bool read_number(const std::string& text, Number& number) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    number = value;
    return true;
}

bool read_double(const std::string& text, double& number) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The empty check is needed because strtod reads nothing from empty text and leaves end on the
    // terminator, which would look like success. Unlike read_number, leading spaces are accepted.
    if (text.empty() || *end != '\0') return false;
    number = value;
    return true;
}

// Only these four spellings count; "yes" or "TRUE" is refused instead of being read as false.
bool read_flag(const std::string& text, bool& flag) {
    if (text != "0" && text != "1" && text != "false" && text != "true") return false;
    flag = text == "1" || text == "true";
    return true;
}

}  // namespace

void register_person_class() {
    // The initializer of a function-local static runs once, so repeated calls do not define the
    // class again.
    static const bool registered = [] {
        corerun::define<Person>("PERSON")
            .attribute("data_was_accepted", &Person::data_was_accepted)
            .attribute("sys_id", &Person::sys_id)
            .attribute("name", &Person::name)
            .attribute("age", &Person::age)
            .attribute("height", &Person::height)
            .attribute("mask", &Person::mask)
            .attribute("vip", &Person::vip)
            .attribute("level", &Person::level)
            .attribute("kind", &Person::kind)
            .attribute("volume", &Person::volume)
            .attribute("page", &Person::page)
            .attribute("saves", &Person::saves)
            .routine("save", [](Person& person) { ++person.saves; })
            .routine("confirm", [](Person& person) { close_form(person, 1); })
            .routine("dismiss", [](Person& person) { close_form(person, 0); })
            .routine("changed", [](Person& person) { std::printf("changed name=%s\n", person.name.c_str()); });
        return true;
    }();
    (void)registered;
}

bool set_person_attribute(Person& person, const std::string& argument) {
    // The split is at the first equals sign, so "name=a=b" sets the name to "a=b", and "name="
    // sets it to an empty string.
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos) return false;
    const std::string name = argument.substr(0, equals);
    const std::string value = argument.substr(equals + 1);
    // The setters capture by reference and are used only within this call. data_was_accepted and
    // sys_id have no entry, so an argument cannot set them.
    const std::map<std::string, std::function<bool()>> setters = {
        {"name",
         [&] {
             person.name = value;
             return true;
         }},
        {"age", [&] { return read_number(value, person.age); }},
        {"height", [&] { return read_double(value, person.height); }},
        {"mask", [&] { return read_number(value, person.mask); }},
        {"vip", [&] { return read_flag(value, person.vip); }},
        {"level", [&] { return read_number(value, person.level); }},
        {"kind", [&] { return read_number(value, person.kind); }},
        {"volume", [&] { return read_number(value, person.volume); }},
        {"page", [&] { return read_number(value, person.page); }},
        {"saves", [&] { return read_number(value, person.saves); }},
    };
    const auto setter = setters.find(name);
    return setter != setters.end() && setter->second();
}

std::string person_line(const Person& person, int display) {
    char height[64];
    // %g drops trailing zeros: 1.7504 prints as "1.7504", where std::to_string would give
    // "1.750400".
    std::snprintf(height, sizeof height, "%g", person.height);
    return "display=" + std::to_string(display) + " name=" + person.name + " age=" + std::to_string(person.age) +
           " height=" + height + " mask=" + std::to_string(person.mask) + " vip=" + (person.vip ? "1" : "0") +
           " level=" + std::to_string(person.level) + " kind=" + std::to_string(person.kind) +
           " volume=" + std::to_string(person.volume) + " page=" + std::to_string(person.page) +
           " saves=" + std::to_string(person.saves);
}
