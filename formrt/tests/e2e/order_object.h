#pragma once

#include <corerun/corerun.hpp>

#include <cstdint>
#include <functional>

// The host object of the order form, as a C++ program registers it with corerun: ORDER
// {data_was_accepted, sys_id, ready, saves; confirm, dismiss, make_ready, save}. confirm and
// dismiss close the order's form with accept and cancel.
struct Order : corerun::Object {
    bool data_was_accepted = true;
    std::int32_t sys_id = 0;
    bool ready = false;
    std::int32_t saves = 0;
    // Whether a routine ran while sys_id was set.
    bool sys_id_seen = false;
    // Runs inside save, for tests that act while the form is up.
    std::function<void()> during_save;
};

// Registers ORDER once per process.
void register_order_class();
