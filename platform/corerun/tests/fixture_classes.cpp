/*
 * Binds the C++ classes Base and Customer to host names and gives the C checks a handle-based way
 * to make, inspect and destroy customers. The customers are owned by one process-wide list;
 * accessors find theirs by comparing handles and then read the C++ members without going through
 * the table. Making a customer registers the classes first.
 */
#include "fixture_classes.hpp"

#include "end_to_end_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

void register_fixture_classes() {
    // The initialiser of a function-local static runs once, however often the function is called,
    // so no class is defined twice.
    static const bool registered = [] {
        corerun::define<Base>("BASE")
            .attribute("data_was_accepted", &Base::data_was_accepted)
            .attribute("sys_id", &Base::sys_id)
            .attribute("hwnd", &Base::hwnd);
        // Comes after BASE, which it names as its parent; the three attributes above are not
        // listed again here.
        corerun::define<Customer, Base>("CUSTOMER")
            .attribute("count", &Customer::count)
            .attribute("name", &Customer::name)
            .attribute("price", &Customer::price)
            .attribute("flag", &Customer::flag)
            .attribute("partner", &Customer::partner)
            .attribute("ids", &Customer::ids)
            .routine("set_count",
                     [](Customer& customer, std::int32_t count) { customer.count = count; })
            .routine("total", [](Customer&, std::int32_t a, double b) { return a + b; })
            .routine("fail", [](Customer&) { throw std::runtime_error("out of stock"); })
            .routine("internal_handle_message",
                     [](Customer& customer, std::int32_t window, std::int32_t message,
                        std::int32_t wparam, std::int32_t lparam) {
                         // Keeps the arguments in the order they arrived, so fixture_last_message
                         // can show whether any were swapped or lost.
                         customer.last_message = {window, message, wparam, lparam};
                         return std::int32_t{0};
                     });
        return true;
    }();
    (void)registered;
}

namespace {

// Holds pointers so that a Customer keeps its address when the vector grows.
std::vector<std::unique_ptr<Customer>>& customers() {
    static std::vector<std::unique_ptr<Customer>> made;
    return made;
}

// Compares handles without following the one passed in, so a handle that belongs to no listed
// customer ends in the exception below.
Customer& customer_of(jobject handle) {
    for (auto& customer : customers())
        if (corerun::handle_of(*customer) == handle) return *customer;
    throw std::invalid_argument("not a fixture customer");
}

}  // namespace

jobject fixture_new_customer(void) {
    register_fixture_classes();
    return corerun::handle_of(*customers().emplace_back(std::make_unique<Customer>()));
}

void fixture_destroy_customer(jobject customer) {
    // Resolved before the list is touched: an unknown handle throws here and nothing is erased.
    Customer* target = &customer_of(customer);
    std::erase_if(customers(), [target](const auto& made) { return made.get() == target; });
}

void fixture_destroy_customers(void) { customers().clear(); }

int fixture_data_was_accepted(jobject customer) { return customer_of(customer).data_was_accepted; }

int32_t fixture_count(jobject customer) { return customer_of(customer).count; }

int32_t fixture_hwnd(jobject customer) { return customer_of(customer).hwnd; }

// The pointer leads into the customer's own string and is valid only until the name changes or the
// customer is destroyed.
const char* fixture_name(jobject customer) { return customer_of(customer).name.c_str(); }

// Writes four values, so the caller's array needs room for them; they are zeros until a message
// has been handled.
void fixture_last_message(jobject customer, int32_t message[4]) {
    std::copy(customer_of(customer).last_message.begin(), customer_of(customer).last_message.end(),
              message);
}

// Records a non-fatal failure at the C file and line of the check, then returns, so the check
// carries on after it.
void check_failed(const char* file, int line, const char* condition) {
    ADD_FAILURE_AT(file, line) << "check failed: " << condition;
}
