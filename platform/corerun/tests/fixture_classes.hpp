#pragma once

#include <corerun/corerun.hpp>

#include <array>
#include <cstdint>
#include <string>

// The host classes the tests bind to, as a program would declare them.
struct Base : corerun::Object {
    bool data_was_accepted = false;
    std::int32_t sys_id = 0;
    std::int32_t hwnd = 0;
};

struct Customer : Base {
    std::int32_t count = 42;
    std::string name = "Grüße";
    double price = 2.5;
    char flag = 'x';
    Customer* partner = nullptr;
    corerun::Array<std::int32_t> ids{5, {7, 8, 9}};
    std::array<std::int32_t, 4> last_message{};
};

// Registers BASE and CUSTOMER once per process.
void register_fixture_classes();
