#pragma once

#include <string>

// The order form of the end-to-end tests: a captioned popup with a client area of 200 by 100,
// a click event that confirms, a "&File" menu with "&OK" (confirm), "&Ready" (make_ready) and
// "&Cancel" (dismiss), Ctrl+S calling save, and a valid condition on ready whose failure
// beeps and shows "Not ready".
struct OrderForm {
    std::string class_name = "ORDER";
    int form_number = 1;
    // A Java host's form: signatures on every link, the title from the resource key
    // "order.title", and the validation text from root, then text of the tree item.
    bool java = false;
};

// Writes a base holding the form; false when it cannot be saved.
bool write_order_base(const std::string& path, const OrderForm& form);
