/*
 * Holds the data behind the shop form and makes it known to corerun by name. The constructor puts
 * items and nodes into stores that own them, while the list, the tree and the selections hold
 * plain pointers to them. Once the classes are registered, the form reads and changes a shop
 * through the registered attributes and routines. Before that, set_shop_attribute can set a start
 * state from text, and shop_line turns the state into one line of output.
 */
#include "shop_object.h"

#include "loomrun/loomrun.h"

#include <charconv>
#include <functional>

namespace {

// accept is 1 from confirm and 0 from dismiss.
void close_form(Shop& shop, BYTE accept) { loomrun_close_form(get_jni_table(0), corerun::handle_of(shop), accept); }

// The tree below the node in pre-order.
void walk(const Node& node, const std::function<void(const Node&)>& visit) {
    // The node it starts from is not visited: from the shop's root the order is Fruit, Apple,
    // Pear, Veg, Kale.
    for (const Node* child : node.children) {
        visit(*child);
        walk(*child, visit);
    }
}

bool opens_path_to(Node& root, Node* target) {
    bool found = false;
    // Compares addresses and not texts, so a null target, the root itself or the node outside the
    // tree is not found, and nothing is opened.
    walk(root, [&](const Node& node) { found = found || &node == target; });
    if (!found) return false;
    // Starts at the parent and stops below the root: for Apple this opens Fruit, but neither Apple
    // nor the root.
    for (Node* ancestor = target->parent; ancestor != nullptr && ancestor != &root; ancestor = ancestor->parent)
        ancestor->is_expanded = true;
    return true;
}

bool read_int(const std::string& text, std::int32_t& number) {
    // from_chars takes no leading blank or plus sign. Empty or too large text is an error that
    // leaves number as it was; "3x" stores 3 and is then refused because the end is not reached.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

bool read_list(const std::string& text, std::vector<std::int32_t>& numbers) {
    // Empty text therefore gives an empty list and true. After a refusal the numbers read so far
    // stay in the list.
    numbers.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a further comma find gives npos, which min turns into the end of the text.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::int32_t number = 0;
        if (!read_int(text.substr(start, comma - start), number)) return false;
        numbers.push_back(number);
        // After the last number this is past the end, which stops the loop. "1,2," reads as 1 and
        // 2, but "1,,2" is refused at its empty middle.
        start = comma + 1;
    }
    return true;
}

// show has to return a std::string, since the separator in front of it is a plain character
// pointer and two of those cannot be added.
template <typename Value, typename Show>
std::string joined(const std::vector<Value>& values, Show show) {
    std::string text;
    for (const Value& value : values) text += (text.empty() ? "" : ",") + show(value);
    return text;
}

}  // namespace

Shop::Shop() {
    // Each item is a copy of the list's element and can be moved on into the store. The grade 9 of
    // "pad" is none of the form's choices 1 to 3.
    for (Item made : {Item("pen", 2, true, 1, 1.5), Item("ink", 10, false, 2, 0.25), Item("pad", 4, true, 9, 3.0)}) {
        // Each item has its own allocation, so the pointers in items stay valid when the store
        // grows.
        item_store_.push_back(std::make_unique<Item>(std::move(made)));
        items.items().push_back(item_store_.back().get());
    }
    Node& fruit = add_node(root, "Fruit");
    add_node(fruit, "Apple");
    add_node(fruit, "Pear");
    add_node(add_node(root, "Veg"), "Kale");
}

// The store owns the node and the parent merely points at it. The returned reference outlives
// later growth of the store, which lets the constructor keep fruit while it adds more. Top nodes
// point back at root, a member of the shop, so a shop has to stay at its address.
Node& Shop::add_node(Node& parent, const std::string& text) {
    node_store_.push_back(std::make_unique<Node>(text));
    Node& made = *node_store_.back();
    made.parent = &parent;
    parent.children.push_back(&made);
    return made;
}

void register_shop_classes() {
    // The static's initializer runs on the first call alone; later calls find it done and define
    // nothing twice.
    static const bool registered = [] {
        corerun::define<Item>("ITEM")
            .attribute("name", &Item::name)
            .attribute("qty", &Item::qty)
            .attribute("ok", &Item::ok)
            .attribute("grade", &Item::grade)
            .attribute("price", &Item::price);
        // vl_item counts from 1, so index 1 gives children[0]. Index 0 becomes a huge unsigned
        // number, for which at() throws instead of reading outside the vector.
        corerun::define<Node>("NODE")
            .attribute("is_expanded", &Node::is_expanded)
            .routine("vl_count", [](Node& node) { return static_cast<std::int32_t>(node.children.size()); })
            .routine("vl_item",
                     [](Node& node, std::int32_t index) { return node.children.at(static_cast<std::size_t>(index - 1)); })
            .routine("text", [](Node& node) { return node.text; })
            .routine("bitmap_handle", [](Node&) { return std::int32_t{0}; })
            .routine("bitmap_selected_handle", [](Node&) { return std::int32_t{0}; })
            .routine("expand_to_item", [](Node& root, Node* target) { return opens_path_to(root, target); });
        // The names have to match those that the form's links use. picked and chosen go through a
        // getter and a setter, as they hand over pointers to objects owned elsewhere.
        corerun::define<Shop>("SHOP")
            .attribute("data_was_accepted", &Shop::data_was_accepted)
            .attribute("sys_id", &Shop::sys_id)
            .attribute("items", &Shop::items)
            .attribute("current", &Shop::current)
            .attribute(
                "picked", [](Shop& shop) { return shop.picked; }, [](Shop& shop, Item* item) { shop.picked = item; })
            .attribute("tags", &Shop::tags)
            .attribute("tag", &Shop::tag)
            .attribute("sizes", &Shop::sizes)
            .attribute("marks", &Shop::marks)
            .attribute("root", &Shop::root)
            .attribute(
                "chosen", [](Shop& shop) { return shop.chosen; }, [](Shop& shop, Node* node) { shop.chosen = node; })
            .routine("confirm", [](Shop& shop) { close_form(shop, 1); })
            .routine("dismiss", [](Shop& shop) { close_form(shop, 0); })
            .routine("clear", [](Shop& shop) {
                // Items and tags count from 1, so 0 names none of them.
                shop.current = 0;
                shop.tag = 0;
            });
        return true;
    }();
    (void)registered;
}

bool set_shop_attribute(Shop& shop, const std::string& argument) {
    // Splits at the first equals sign, so the value may hold further ones.
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos) return false;
    const std::string name = argument.substr(0, equals);
    const std::string value = argument.substr(equals + 1);
    if (name == "current") return read_int(value, shop.current);
    if (name == "tag") return read_int(value, shop.tag);
    if (name == "marks") return read_list(value, shop.marks.items());
    if (name != "chosen") return false;
    shop.chosen = nullptr;
    walk(shop.root, [&](const Node& node) {
        // The first match in pre-order wins. The cast is sound because the nodes are not const;
        // walk merely shows them that way.
        if (shop.chosen == nullptr && node.text == value) shop.chosen = const_cast<Node*>(&node);
    });
    if (shop.chosen == nullptr) {
        // This node has no parent and is in no list of children, so expand_to_item answers false
        // for it, yet shop_line can print its text.
        shop.outside.text = value;
        shop.chosen = &shop.outside;
    }
    return true;
}

std::string shop_line(const Shop& shop, int display, int held) {
    const auto& rows = shop.items.items();
    std::vector<std::string> expanded;
    // The root's own flag does not show up, since walk starts below it.
    walk(shop.root, [&](const Node& node) {
        if (node.is_expanded) expanded.push_back(node.text);
    });
    const auto as_text = [](auto value) { return std::to_string(value); };
    // A new shop with display and held 0 gives "display=0 current=1 picked= qty=2,10,4 ok=1,0,1
    // tag=0 marks= chosen= expanded= held=0".
    return "display=" + std::to_string(display) + " current=" + std::to_string(shop.current) +
           " picked=" + (shop.picked != nullptr ? shop.picked->name : "") +
           " qty=" + joined(rows, [](const Item* item) { return std::to_string(item->qty); }) +
           " ok=" + joined(rows, [](const Item* item) { return std::string(item->ok ? "1" : "0"); }) +
           " tag=" + std::to_string(shop.tag) + " marks=" + joined(shop.marks.items(), as_text) +
           " chosen=" + (shop.chosen != nullptr ? shop.chosen->text : "") +
           " expanded=" + joined(expanded, [](const std::string& text) { return text; }) +
           " held=" + std::to_string(held);
}
