/*
 * Defines CUSTOMER for corerun, with attributes on fields, computed values and one static
 * variable, and routines that change, record, return or throw. set_count and note both append
 * their argument to calls, but only set_count changes count. partner and code have a getter and no
 * setter.
 */
#include "customer_host.h"

#include <stdexcept>

std::int32_t& shop_size() {
    // One value serves the whole process, so a change made by one test is seen by later ones
    // unless it is put back.
    static std::int32_t size = 12;
    return size;
}

void register_customer_host() {
    static const bool registered = [] {
        corerun::define<Customer>("CUSTOMER")
            .attribute("count", &Customer::count)
            .attribute("name", &Customer::name)
            .attribute("price", &Customer::price)
            .attribute("flag", &Customer::flag)
            .attribute("active", &Customer::active)
            .attribute("partner", [](Customer& c) { return c.partner; })
            .attribute("code", [](Customer&) { return std::int32_t{7}; })
            .static_attribute("shop_size", [] { return shop_size(); },
                              [](std::int32_t size) { shop_size() = size; })
            .routine("set_count",
                     [](Customer& c, std::int32_t count) {
                         c.calls.push_back(count);
                         c.count = count;
                     })
            .routine("note", [](Customer& c, std::int32_t first) { c.calls.push_back(first); })
            .routine("double_count", [](Customer& c) { return c.count * 2; })
            .routine("buddy", [](Customer& c) { return c.partner; })
            .routine("fail", [](Customer&) { throw std::runtime_error("out of stock"); })
            .static_routine("shop_name", [] { return std::string("Corner"); });
        return true;
    }();
    (void)registered;
}
