#pragma once

#include <corerun/corerun.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The host objects of listhost's shop form, as a C++ program registers them with corerun.

// ITEM {name, qty, ok, grade, price}: a row of the list view.
struct Item : corerun::Object {
    Item(std::string name_, std::int32_t qty_, bool ok_, std::int32_t grade_, double price_)
        : name(std::move(name_)), qty(qty_), ok(ok_), grade(grade_), price(price_) {}

    std::string name;
    std::int32_t qty;
    bool ok;
    std::int32_t grade;
    double price;
};

// NODE: a tree item with its children counted from 1, no pictures, and, for the root,
// expand_to_item (n), which opens n's ancestors below the root and answers whether n is in
// the tree.
struct Node : corerun::Object {
    explicit Node(std::string text_) : text(std::move(text_)) {}

    std::string text;
    bool is_expanded = false;
    Node* parent = nullptr;
    std::vector<Node*> children;
};

// SHOP {data_was_accepted, sys_id, items (pen, ink, pad from 1), current, picked, tags (red,
// green, blue), tag, sizes (S, M, L), marks, root (Fruit {Apple, Pear}, Veg {Kale}), chosen;
// confirm, dismiss, clear}. confirm and dismiss close the shop's form; clear sets current and
// tag to 0.
struct Shop : corerun::Object {
    Shop();

    bool data_was_accepted = false;
    std::int32_t sys_id = 0;
    corerun::Array<Item*> items;
    std::int32_t current = 1;
    Item* picked = nullptr;
    corerun::Array<std::string> tags{1, {"red", "green", "blue"}};
    std::int32_t tag = 0;
    corerun::Array<std::string> sizes{1, {"S", "M", "L"}};
    corerun::Array<std::int32_t> marks;
    Node root{"Shop"};
    Node* chosen = nullptr;
    // A node outside the tree, for a chosen text the tree lacks.
    Node outside{""};

private:
    Node& add_node(Node& parent, const std::string& text);

    std::vector<std::unique_ptr<Item>> item_store_;
    std::vector<std::unique_ptr<Node>> node_store_;
};

// Registers ITEM, NODE and SHOP once per process.
void register_shop_classes();

// Sets what an argument "name=value" names: current, tag, marks (a comma list) or chosen (the
// node with that text, else a node outside the tree); false for anything else.
bool set_shop_attribute(Shop& shop, const std::string& argument);

// "display=D current=.. picked=<name> qty=a,b,c ok=a,b,c tag=.. marks=.. chosen=<text>
// expanded=<expanded nodes below the root, pre-order> held=H".
std::string shop_line(const Shop& shop, int display, int held);
