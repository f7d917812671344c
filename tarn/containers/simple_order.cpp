#include "containers/simple_order.h"

#include "containers/container_error.h"

#include <algorithm>
#include <utility>

void ORDER_::reset(int capacity) {
    const SLOT_ORDER* order = order_;
    *this = ORDER_(capacity);
    order_ = order;
}

void ORDER_::extend(int n) {
    pool_.extend(n);
    resizing(capacity());
}

void ORDER_::resizing(int capacity) {
    const auto size = at(capacity + 1);
    for (auto* links : {&left_, &right_, &parent_, &chain_head_, &chain_tail_, &chain_next_, &chain_prev_, &host_}) {
        links->resize(size, 0);
    }
    red_.resize(size, 0);
}

int ORDER_::subtree_leaf(bool forward, int node) const {
    const std::vector<int>& toward = forward ? left_ : right_;
    while (toward[at(node)]) node = toward[at(node)];
    return node;
}

int ORDER_::next_node(bool forward, int node) const {
    const std::vector<int>& ahead = forward ? right_ : left_;
    if (ahead[at(node)]) return subtree_leaf(forward, ahead[at(node)]);
    int parent = get_parent(node);
    while (parent && node == ahead[at(parent)]) {
        node = parent;
        parent = get_parent(node);
    }
    return parent;
}

int ORDER_::tree_forth(int slot) const {
    if (internal_node(slot)) CONTAINER_ERROR_HANDLER_::stop("ORDER_", "", "tree_forth", 3);
    return next_node(true, slot);
}

int ORDER_::tree_back(int slot) const {
    if (internal_node(slot)) CONTAINER_ERROR_HANDLER_::stop("ORDER_", "", "tree_back", 3);
    return next_node(false, slot);
}

int ORDER_::first() const { return root_ ? subtree_leaf(true, root_) : 0; }

int ORDER_::last() const {
    if (!root_) return 0;
    const int node = subtree_leaf(false, root_);
    return chain_tail_[at(node)] ? chain_tail_[at(node)] : node;
}

int ORDER_::forth(int slot) const {
    if (internal_node(slot)) {
        return chain_next_[at(slot)] ? chain_next_[at(slot)] : next_node(true, host_[at(slot)]);
    }
    return chain_head_[at(slot)] ? chain_head_[at(slot)] : next_node(true, slot);
}

int ORDER_::back(int slot) const {
    if (internal_node(slot)) return chain_prev_[at(slot)] ? chain_prev_[at(slot)] : host_[at(slot)];
    const int node = next_node(false, slot);
    return node && chain_tail_[at(node)] ? chain_tail_[at(node)] : node;
}

void ORDER_::replace_child(int parent, int old_child, int new_child) {
    if (!parent) {
        root_ = new_child;
    } else if (left_[at(parent)] == old_child) {
        left_[at(parent)] = new_child;
    } else {
        right_[at(parent)] = new_child;
    }
}

void ORDER_::rotate(bool forward, int x) {
    std::vector<int>& rising = forward ? right_ : left_;
    std::vector<int>& sinking = forward ? left_ : right_;
    const int y = rising[at(x)];
    rising[at(x)] = sinking[at(y)];
    if (sinking[at(y)]) put_parent(sinking[at(y)], x);
    put_parent(y, get_parent(x));
    replace_child(get_parent(x), x, y);
    sinking[at(y)] = x;
    put_parent(x, y);
}

void ORDER_::clear_links(int slot) {
    left_[at(slot)] = right_[at(slot)] = 0;
    put_parent(slot, 0);
    chain_head_[at(slot)] = chain_tail_[at(slot)] = 0;
    chain_next_[at(slot)] = chain_prev_[at(slot)] = host_[at(slot)] = 0;
    red_[at(slot)] = 0;
}

void ORDER_::duplicate(int slot, int host) {
    ++chain_count_;
    host_[at(slot)] = host;
    chain_prev_[at(slot)] = chain_tail_[at(host)];
    if (chain_tail_[at(host)]) {
        chain_next_[at(chain_tail_[at(host)])] = slot;
    } else {
        chain_head_[at(host)] = slot;
    }
    chain_tail_[at(host)] = slot;
}

void ORDER_::remove_internal(int slot) {
    --chain_count_;
    const int host = host_[at(slot)];
    const int prev = chain_prev_[at(slot)];
    const int next = chain_next_[at(slot)];
    (prev ? chain_next_[at(prev)] : chain_head_[at(host)]) = next;
    (next ? chain_prev_[at(next)] : chain_tail_[at(host)]) = prev;
}

void ORDER_::put(int slot) {
    clear_links(slot);
    red_[at(slot)] = 1;
    int parent = 0;
    int c = 0;
    for (int node = root_; node;) {
        c = order_->compare_slots(slot, node);
        if (c == 0) {
            duplicate(slot, node);
            red_[at(slot)] = 0;
            return;
        }
        parent = node;
        node = c < 0 ? left_[at(node)] : right_[at(node)];
    }
    put_parent(slot, parent);
    if (!parent) {
        root_ = slot;
    } else {
        (c < 0 ? left_[at(parent)] : right_[at(parent)]) = slot;
    }
    insert_fixup(slot);
}

void ORDER_::insert_fixup(int z) {
    while (z != root_ && is_red(get_parent(z))) {
        int p = get_parent(z);
        const int g = get_parent(p);
        const bool on_left = p == left_[at(g)];
        const int uncle = on_left ? right_[at(g)] : left_[at(g)];
        if (is_red(uncle)) {
            red_[at(p)] = red_[at(uncle)] = 0;
            red_[at(g)] = 1;
            z = g;
            continue;
        }
        if (z == (on_left ? right_[at(p)] : left_[at(p)])) {
            z = p;
            rotate(on_left, z);
            p = get_parent(z);
        }
        red_[at(p)] = 0;
        red_[at(g)] = 1;
        rotate(!on_left, g);
    }
    red_[at(root_)] = 0;
}

void ORDER_::remove(int slot) {
    if (internal_node(slot)) {
        remove_internal(slot);
    } else if (chain_head_[at(slot)]) {
        hand_node_to_chain(slot);
    } else {
        remove_tree_node(slot);
    }
    clear_links(slot);
}

// The oldest chained entry takes the node's place, colour and links; the rest of the chain
// moves under it.
void ORDER_::hand_node_to_chain(int node) {
    const int heir = chain_head_[at(node)];
    const int rest = chain_next_[at(heir)];
    --chain_count_;
    for (int s = rest; s; s = chain_next_[at(s)]) host_[at(s)] = heir;
    chain_head_[at(heir)] = rest;
    chain_tail_[at(heir)] = rest ? chain_tail_[at(node)] : 0;
    if (rest) chain_prev_[at(rest)] = 0;
    chain_next_[at(heir)] = chain_prev_[at(heir)] = host_[at(heir)] = 0;
    substitute(node, heir);
}

void ORDER_::substitute(int old, int heir) {
    left_[at(heir)] = left_[at(old)];
    right_[at(heir)] = right_[at(old)];
    put_parent(heir, get_parent(old));
    red_[at(heir)] = red_[at(old)];
    if (left_[at(heir)]) put_parent(left_[at(heir)], heir);
    if (right_[at(heir)]) put_parent(right_[at(heir)], heir);
    replace_child(get_parent(old), old, heir);
}

void ORDER_::remove_tree_node(int z) {
    int y = z;
    int x = 0;
    int x_parent = 0;
    if (!left_[at(z)]) {
        x = right_[at(z)];
    } else if (!right_[at(z)]) {
        x = left_[at(z)];
    } else {
        y = subtree_leaf(true, right_[at(z)]);
        x = right_[at(y)];
    }
    if (y != z) {
        // The successor takes the node's tree position and colour.
        put_parent(left_[at(z)], y);
        left_[at(y)] = left_[at(z)];
        if (y != right_[at(z)]) {
            x_parent = get_parent(y);
            if (x) put_parent(x, x_parent);
            left_[at(x_parent)] = x;
            right_[at(y)] = right_[at(z)];
            put_parent(right_[at(z)], y);
        } else {
            x_parent = y;
        }
        replace_child(get_parent(z), z, y);
        put_parent(y, get_parent(z));
        std::swap(red_[at(y)], red_[at(z)]);
    } else {
        x_parent = get_parent(z);
        if (x) put_parent(x, x_parent);
        replace_child(get_parent(z), z, x);
    }
    if (!red_[at(z)]) erase_fixup(x, x_parent);
}

void ORDER_::erase_fixup(int x, int x_parent) {
    while (x != root_ && !is_red(x)) {
        const bool on_left = x == left_[at(x_parent)];
        auto near = [&](int n) { return on_left ? left_[at(n)] : right_[at(n)]; };
        auto far = [&](int n) { return on_left ? right_[at(n)] : left_[at(n)]; };
        int w = far(x_parent);
        if (is_red(w)) {
            red_[at(w)] = 0;
            red_[at(x_parent)] = 1;
            rotate(on_left, x_parent);
            w = far(x_parent);
        }
        if (!is_red(near(w)) && !is_red(far(w))) {
            red_[at(w)] = 1;
            x = x_parent;
            x_parent = get_parent(x);
            continue;
        }
        if (!is_red(far(w))) {
            red_[at(near(w))] = 0;
            red_[at(w)] = 1;
            rotate(!on_left, w);
            w = far(x_parent);
        }
        red_[at(w)] = red_[at(x_parent)];
        red_[at(x_parent)] = 0;
        if (far(w)) red_[at(far(w))] = 0;
        rotate(on_left, x_parent);
        x = root_;
    }
    if (x) red_[at(x)] = 0;
}

int ORDER_::height_below(int node) const {
    if (!node) return 0;
    return 1 + std::max(height_below(left_[at(node)]), height_below(right_[at(node)]));
}

int ORDER_::checked_black_height(int node, int parent) const {
    if (!node) return 0;
    if (get_parent(node) != parent || internal_node(node)) return -1;
    if (is_red(node) && is_red(parent)) return -1;
    for (int s = chain_head_[at(node)]; s; s = chain_next_[at(s)]) {
        if (host_[at(s)] != node || order_->compare_slots(s, node) != 0) return -1;
    }
    const int left = left_[at(node)];
    const int right = right_[at(node)];
    if ((left && order_->compare_slots(left, node) >= 0) || (right && order_->compare_slots(right, node) <= 0)) {
        return -1;
    }
    const int below_left = checked_black_height(left, node);
    const int below_right = checked_black_height(right, node);
    if (below_left < 0 || below_left != below_right) return -1;
    return below_left + (is_red(node) ? 0 : 1);
}

bool ORDER_::keeps_red_black_rules() const {
    if (is_red(root_)) return false;
    if (checked_black_height(root_, 0) < 0) return false;
    // Neighbours compare only: the whole order follows from ascending keys between tree nodes.
    for (int node = first(), next = 0; node; node = next) {
        next = next_node(true, node);
        if (next && order_->compare_slots(node, next) >= 0) return false;
    }
    return true;
}
