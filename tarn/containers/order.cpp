#include "containers/order.h"

#include <algorithm>
#include <utility>

void SLOT_TREE::reset(int capacity) {
    const SLOT_ORDER* order = order_;
    *this = SLOT_TREE(capacity);
    order_ = order;
}

void SLOT_TREE::extend(int n) {
    pool_.extend(n);
    const auto size = at(capacity() + 1);
    for (auto* links : {&left_, &right_, &parent_, &chain_head_, &chain_tail_, &chain_next_, &chain_prev_, &host_}) {
        links->resize(size, 0);
    }
    red_.resize(size, 0);
}

int SLOT_TREE::leftmost(int node) const {
    while (left_[at(node)]) node = left_[at(node)];
    return node;
}

int SLOT_TREE::rightmost(int node) const {
    while (right_[at(node)]) node = right_[at(node)];
    return node;
}

int SLOT_TREE::successor(int node) const {
    if (right_[at(node)]) return leftmost(right_[at(node)]);
    int parent = parent_[at(node)];
    while (parent && node == right_[at(parent)]) {
        node = parent;
        parent = parent_[at(node)];
    }
    return parent;
}

int SLOT_TREE::predecessor(int node) const {
    if (left_[at(node)]) return rightmost(left_[at(node)]);
    int parent = parent_[at(node)];
    while (parent && node == left_[at(parent)]) {
        node = parent;
        parent = parent_[at(node)];
    }
    return parent;
}

int SLOT_TREE::first() const { return root_ ? leftmost(root_) : 0; }

int SLOT_TREE::last() const {
    if (!root_) return 0;
    const int node = rightmost(root_);
    return chain_tail_[at(node)] ? chain_tail_[at(node)] : node;
}

int SLOT_TREE::forth(int slot) const {
    if (is_chained(slot)) {
        return chain_next_[at(slot)] ? chain_next_[at(slot)] : successor(host_[at(slot)]);
    }
    return chain_head_[at(slot)] ? chain_head_[at(slot)] : successor(slot);
}

int SLOT_TREE::back(int slot) const {
    if (is_chained(slot)) return chain_prev_[at(slot)] ? chain_prev_[at(slot)] : host_[at(slot)];
    const int node = predecessor(slot);
    return node && chain_tail_[at(node)] ? chain_tail_[at(node)] : node;
}

void SLOT_TREE::replace_child(int parent, int old_child, int new_child) {
    if (!parent) {
        root_ = new_child;
    } else if (left_[at(parent)] == old_child) {
        left_[at(parent)] = new_child;
    } else {
        right_[at(parent)] = new_child;
    }
}

void SLOT_TREE::rotate_left(int x) {
    const int y = right_[at(x)];
    right_[at(x)] = left_[at(y)];
    if (left_[at(y)]) parent_[at(left_[at(y)])] = x;
    parent_[at(y)] = parent_[at(x)];
    replace_child(parent_[at(x)], x, y);
    left_[at(y)] = x;
    parent_[at(x)] = y;
}

void SLOT_TREE::rotate_right(int x) {
    const int y = left_[at(x)];
    left_[at(x)] = right_[at(y)];
    if (right_[at(y)]) parent_[at(right_[at(y)])] = x;
    parent_[at(y)] = parent_[at(x)];
    replace_child(parent_[at(x)], x, y);
    right_[at(y)] = x;
    parent_[at(x)] = y;
}

void SLOT_TREE::clear_links(int slot) {
    left_[at(slot)] = right_[at(slot)] = parent_[at(slot)] = 0;
    chain_head_[at(slot)] = chain_tail_[at(slot)] = 0;
    chain_next_[at(slot)] = chain_prev_[at(slot)] = host_[at(slot)] = 0;
    red_[at(slot)] = 0;
}

void SLOT_TREE::chain(int slot, int host) {
    host_[at(slot)] = host;
    chain_prev_[at(slot)] = chain_tail_[at(host)];
    if (chain_tail_[at(host)]) {
        chain_next_[at(chain_tail_[at(host)])] = slot;
    } else {
        chain_head_[at(host)] = slot;
    }
    chain_tail_[at(host)] = slot;
}

void SLOT_TREE::unchain(int slot) {
    const int host = host_[at(slot)];
    const int prev = chain_prev_[at(slot)];
    const int next = chain_next_[at(slot)];
    (prev ? chain_next_[at(prev)] : chain_head_[at(host)]) = next;
    (next ? chain_prev_[at(next)] : chain_tail_[at(host)]) = prev;
}

void SLOT_TREE::put(int slot) {
    clear_links(slot);
    red_[at(slot)] = 1;
    int parent = 0;
    int c = 0;
    for (int node = root_; node;) {
        c = order_->compare_slots(slot, node);
        if (c == 0) {
            chain(slot, node);
            red_[at(slot)] = 0;
            return;
        }
        parent = node;
        node = c < 0 ? left_[at(node)] : right_[at(node)];
    }
    parent_[at(slot)] = parent;
    if (!parent) {
        root_ = slot;
    } else {
        (c < 0 ? left_[at(parent)] : right_[at(parent)]) = slot;
    }
    insert_fixup(slot);
}

void SLOT_TREE::insert_fixup(int z) {
    while (z != root_ && is_red(parent_[at(z)])) {
        int p = parent_[at(z)];
        const int g = parent_[at(p)];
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
            on_left ? rotate_left(z) : rotate_right(z);
            p = parent_[at(z)];
        }
        red_[at(p)] = 0;
        red_[at(g)] = 1;
        on_left ? rotate_right(g) : rotate_left(g);
    }
    red_[at(root_)] = 0;
}

void SLOT_TREE::remove(int slot) {
    if (is_chained(slot)) {
        unchain(slot);
    } else if (chain_head_[at(slot)]) {
        hand_node_to_chain(slot);
    } else {
        erase_node(slot);
    }
    clear_links(slot);
}

// The oldest chained entry takes the node's place, colour and links; the rest of the chain
// moves under it.
void SLOT_TREE::hand_node_to_chain(int node) {
    const int heir = chain_head_[at(node)];
    const int rest = chain_next_[at(heir)];
    for (int s = rest; s; s = chain_next_[at(s)]) host_[at(s)] = heir;
    chain_head_[at(heir)] = rest;
    chain_tail_[at(heir)] = rest ? chain_tail_[at(node)] : 0;
    if (rest) chain_prev_[at(rest)] = 0;
    chain_next_[at(heir)] = chain_prev_[at(heir)] = host_[at(heir)] = 0;
    left_[at(heir)] = left_[at(node)];
    right_[at(heir)] = right_[at(node)];
    parent_[at(heir)] = parent_[at(node)];
    red_[at(heir)] = red_[at(node)];
    if (left_[at(heir)]) parent_[at(left_[at(heir)])] = heir;
    if (right_[at(heir)]) parent_[at(right_[at(heir)])] = heir;
    replace_child(parent_[at(node)], node, heir);
}

void SLOT_TREE::erase_node(int z) {
    int y = z;
    int x = 0;
    int x_parent = 0;
    if (!left_[at(z)]) {
        x = right_[at(z)];
    } else if (!right_[at(z)]) {
        x = left_[at(z)];
    } else {
        y = leftmost(right_[at(z)]);
        x = right_[at(y)];
    }
    if (y != z) {
        // The successor takes the node's tree position and colour.
        parent_[at(left_[at(z)])] = y;
        left_[at(y)] = left_[at(z)];
        if (y != right_[at(z)]) {
            x_parent = parent_[at(y)];
            if (x) parent_[at(x)] = x_parent;
            left_[at(x_parent)] = x;
            right_[at(y)] = right_[at(z)];
            parent_[at(right_[at(z)])] = y;
        } else {
            x_parent = y;
        }
        replace_child(parent_[at(z)], z, y);
        parent_[at(y)] = parent_[at(z)];
        std::swap(red_[at(y)], red_[at(z)]);
    } else {
        x_parent = parent_[at(z)];
        if (x) parent_[at(x)] = x_parent;
        replace_child(parent_[at(z)], z, x);
    }
    if (!red_[at(z)]) erase_fixup(x, x_parent);
}

void SLOT_TREE::erase_fixup(int x, int x_parent) {
    while (x != root_ && !is_red(x)) {
        const bool on_left = x == left_[at(x_parent)];
        auto near = [&](int n) { return on_left ? left_[at(n)] : right_[at(n)]; };
        auto far = [&](int n) { return on_left ? right_[at(n)] : left_[at(n)]; };
        auto rotate_towards = [&](int n) { on_left ? rotate_left(n) : rotate_right(n); };
        auto rotate_away = [&](int n) { on_left ? rotate_right(n) : rotate_left(n); };
        int w = far(x_parent);
        if (is_red(w)) {
            red_[at(w)] = 0;
            red_[at(x_parent)] = 1;
            rotate_towards(x_parent);
            w = far(x_parent);
        }
        if (!is_red(near(w)) && !is_red(far(w))) {
            red_[at(w)] = 1;
            x = x_parent;
            x_parent = parent_[at(x)];
            continue;
        }
        if (!is_red(far(w))) {
            red_[at(near(w))] = 0;
            red_[at(w)] = 1;
            rotate_away(w);
            w = far(x_parent);
        }
        red_[at(w)] = red_[at(x_parent)];
        red_[at(x_parent)] = 0;
        if (far(w)) red_[at(far(w))] = 0;
        rotate_towards(x_parent);
        x = root_;
    }
    if (x) red_[at(x)] = 0;
}

int SLOT_TREE::height_below(int node) const {
    if (!node) return 0;
    return 1 + std::max(height_below(left_[at(node)]), height_below(right_[at(node)]));
}

int SLOT_TREE::checked_black_height(int node, int parent) const {
    if (!node) return 0;
    if (parent_[at(node)] != parent || is_chained(node)) return -1;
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

bool SLOT_TREE::keeps_red_black_rules() const {
    if (is_red(root_)) return false;
    if (checked_black_height(root_, 0) < 0) return false;
    // Neighbours compare only: the whole order follows from ascending keys between tree nodes.
    for (int node = first(), next = 0; node; node = next) {
        next = successor(node);
        if (next && order_->compare_slots(node, next) >= 0) return false;
    }
    return true;
}
