#pragma once

#include <corerun/corerun.hpp>

#include <cstdint>
#include <string>

// The host object of the person form, as a C++ program registers it with corerun: PERSON
// {data_was_accepted, sys_id, name, age, height, mask, vip, level, kind, volume, page, saves;
// save, confirm, dismiss, changed}. confirm and dismiss close the person's form with accept and
// cancel; changed prints the name.
struct Person : corerun::Object {
    bool data_was_accepted = false;
    std::int32_t sys_id = 0;
    std::string name = "Ann";
    std::int32_t age = 41;
    double height = 1.7504;
    std::int32_t mask = -1;
    bool vip = false;
    std::int32_t level = 2;
    std::int32_t kind = 20;
    std::int32_t volume = 30;
    std::int32_t page = 0;
    std::int32_t saves = 0;
};

// Registers PERSON once per process.
void register_person_class();

// Sets the attribute an argument "name=value" names; false for an unknown name or a value that
// is no number where one is wanted.
bool set_person_attribute(Person& person, const std::string& argument);

// "display=D name=.. age=.. height=.. mask=.. vip=.. level=.. kind=.. volume=.. page=.. saves=..",
// doubles as "%g".
std::string person_line(const Person& person, int display);
