#pragma once

#include <corerun/corerun.hpp>

#include <cstdint>
#include <string>
#include <vector>

// The host classes the binding tests walk over, as a C++ program registers them.
struct Customer : corerun::Object {
    std::int32_t count = 42;
    std::string name = "Grüße";
    double price = 2.5;
    char flag = 'x';
    bool active = true;
    Customer* partner = nullptr;
    std::vector<std::int32_t> calls;  // arguments each call of note or set_count received
};

// The static attribute CUSTOMER.shop_size.
std::int32_t& shop_size();

// Registers CUSTOMER once per process.
void register_customer_host();
