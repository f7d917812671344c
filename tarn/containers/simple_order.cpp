/*
 * Keeps slots in a red-black tree by key, using arrays that grow with the pool. Insertion searches
 * down from the root, hangs the slot as a red leaf and repairs upwards; removal unlinks a node
 * and, if a black one was lost, repairs upwards as well. Both repairs rest on `rotate`. Tree
 * parents go through the virtual `get_parent` and `put_parent`, because a derived guide may borrow
 * a node's parent entry for a chain of equal keys.
 */
#include "containers/simple_order.h"

#include <algorithm>
#include <utility>

void SIMPLE_ORDER_::subsequent_init(int capacity) {
    // Both arrays shrink to entry 0 before the base call, which ends in `resizing`. That fills
    // only new entries with 0, so old parents and colours would otherwise survive.
    parent_.assign(1, 0);
    color_.assign(1, 0);
    root_ = 0;
    POOL_::subsequent_init(capacity);
}

void SIMPLE_ORDER_::resizing(int capacity) {
    POOL_::resizing(capacity);
    parent_.resize(at(capacity) + 1, 0);
    color_.resize(at(capacity) + 1, 0);
}

int SIMPLE_ORDER_::get_parent(int slot) const {
    if (parent_entry(slot) < 0) fault("get_parent", 3);
    return parent_entry(slot);
}

void SIMPLE_ORDER_::put_parent(int slot, int parent) {
    if (parent_entry(slot) < 0) fault("put_parent", 3);
    set_parent_entry(slot, parent);
}

void SIMPLE_ORDER_::duplicate(int, int) { fault("duplicate", 3); }

int SIMPLE_ORDER_::subtree_leaf(bool forward, int node) const {
    while (child(!forward, node)) node = child(!forward, node);
    return node;
}

// With a child on the walking side, the next node is the near end of that subtree. Otherwise it
// climbs while it comes up from that side; the first ancestor reached from the other side is next,
// and climbing past the root gives 0.
int SIMPLE_ORDER_::next_node(bool forward, int node) const {
    if (child(forward, node)) return subtree_leaf(forward, child(forward, node));
    int parent = get_parent(node);
    while (parent && node == child(forward, parent)) {
        node = parent;
        parent = get_parent(node);
    }
    return parent;
}

int SIMPLE_ORDER_::tree_forth(int slot) const {
    if (internal_node(slot)) fault("tree_forth", 3);
    return next_node(true, slot);
}

int SIMPLE_ORDER_::tree_back(int slot) const {
    if (internal_node(slot)) fault("tree_back", 3);
    return next_node(false, slot);
}

void SIMPLE_ORDER_::replace_child(int parent, int old_child, int new_child) {
    if (!parent) {
        root_ = new_child;
    } else {
        // The side is read from the parent's link, so this must run while the parent still points
        // to `old_child`.
        set_child(right(parent) == old_child, parent, new_child);
    }
}

void SIMPLE_ORDER_::rotate(bool forward, int x) {
    const int y = child(forward, x);
    set_child(forward, x, child(!forward, y));
    if (child(!forward, y)) put_parent(child(!forward, y), x);
    // x must still hold its old parent here and in the next step, so its own parent is overwritten
    // last.
    put_parent(y, get_parent(x));
    replace_child(get_parent(x), x, y);
    set_child(!forward, y, x);
    put_parent(x, y);
}

void SIMPLE_ORDER_::clear_links(int slot) {
    set_left(slot, 0);
    set_right(slot, 0);
    set_parent_entry(slot, 0);
    set_color(slot, false);
}

void SIMPLE_ORDER_::put(int slot) {
    clear_links(slot);
    int parent = 0;
    int c = 0;
    for (int node = root_; node;) {
        c = compare_slots(slot, node);
        if (c == 0) {
            duplicate(slot, node);
            return;
        }
        parent = node;
        node = c < 0 ? left(node) : right(node);
    }
    // A red leaf leaves the black count of every path as it was, so the fixup has only a red
    // parent or a red root to mend.
    set_color(slot, true);
    put_parent(slot, parent);
    if (parent) {
        set_child(c > 0, parent, slot);
    } else {
        root_ = slot;
    }
    insert_fixup(slot);
}

void SIMPLE_ORDER_::insert_fixup(int z) {
    while (z != root_ && is_red(get_parent(z))) {
        int p = get_parent(z);
        // g is a real node: p is red and the root is black, so p has a parent.
        const int g = get_parent(p);
        const bool on_left = p == left(g);
        const int uncle = child(on_left, g);
        if (is_red(uncle)) {
            set_color(p, false);
            set_color(uncle, false);
            set_color(g, true);
            z = g;
            continue;
        }
        // An inner grandchild is first turned outwards, so that one rotation at g ends the clash.
        // With g 30, p 10 and z 20, rotating at 10 lifts 20 above it, then rotating at 30 leaves
        // 20 on top of 10 and 30.
        if (z == child(on_left, p)) {
            z = p;
            rotate(on_left, z);
            p = get_parent(z);
        }
        set_color(p, false);
        set_color(g, true);
        rotate(!on_left, g);
    }
    set_color(root_, false);
}

void SIMPLE_ORDER_::remove(int slot) {
    remove_tree_node(slot);
    clear_links(slot);
}

void SIMPLE_ORDER_::substitute(int old, int heir) {
    if (parent_entry(old) < 0) fault("substitute", 3);
    const int parent = get_parent(old);
    set_left(heir, left(old));
    set_right(heir, right(old));
    put_parent(heir, parent);
    set_color(heir, color(old));
    if (left(heir)) put_parent(left(heir), heir);
    if (right(heir)) put_parent(right(heir), heir);
    replace_child(parent, old, heir);
}

void SIMPLE_ORDER_::remove_tree_node(int z) {
    int y = z;
    int x = 0;
    int x_parent = 0;
    if (!left(z)) {
        x = right(z);
    } else if (!right(z)) {
        x = left(z);
    } else {
        // With two children, the successor y leaves its place to fill that of z. It has no left
        // child, so x, its right child or 0, can move up into the gap.
        y = subtree_leaf(true, right(z));
        x = right(y);
    }
    if (y != z) {
        // The successor takes the node's tree position and colour.
        put_parent(left(z), y);
        set_left(y, left(z));
        if (y != right(z)) {
            x_parent = get_parent(y);
            if (x) put_parent(x, x_parent);
            set_left(x_parent, x);
            set_right(y, right(z));
            put_parent(right(z), y);
        } else {
            // y rises with x still below it, so x keeps y as its parent.
            x_parent = y;
        }
        replace_child(get_parent(z), z, y);
        put_parent(y, get_parent(z));
        // After the swap z carries the colour that vanished from y's old position, which the last
        // test reads.
        const bool y_red = color(y);
        set_color(y, color(z));
        set_color(z, y_red);
    } else {
        x_parent = get_parent(z);
        if (x) put_parent(x, x_parent);
        replace_child(get_parent(z), z, x);
    }
    if (!color(z)) erase_fixup(x, x_parent);
}

// Paths through x are one black short. `x_parent` is passed along because x may be 0, which has no
// parent to look up. The sibling w is never 0, since its side still holds the extra black.
void SIMPLE_ORDER_::erase_fixup(int x, int x_parent) {
    while (x != root_ && !is_red(x)) {
        const bool on_left = x == left(x_parent);
        auto near = [&](int n) { return child(!on_left, n); };
        auto far = [&](int n) { return child(on_left, n); };
        int w = far(x_parent);
        if (is_red(w)) {
            set_color(w, false);
            set_color(x_parent, true);
            rotate(on_left, x_parent);
            w = far(x_parent);
        }
        // Reddening w shortens its side too, so the whole subtree is now one short and the
        // shortage moves up to the parent.
        if (!is_red(near(w)) && !is_red(far(w))) {
            set_color(w, true);
            x = x_parent;
            x_parent = get_parent(x);
            continue;
        }
        if (!is_red(far(w))) {
            set_color(near(w), false);
            set_color(w, true);
            rotate(!on_left, w);
            w = far(x_parent);
        }
        set_color(w, color(x_parent));
        set_color(x_parent, false);
        if (far(w)) set_color(far(w), false);
        rotate(on_left, x_parent);
        // The last rotation has restored the missing black, so x is set to the root to end the
        // loop.
        x = root_;
    }
    if (x) set_color(x, false);
}

int SIMPLE_ORDER_::height_below(int node) const {
    if (!node) return 0;
    return 1 + std::max(height_below(left(node)), height_below(right(node)));
}

int SIMPLE_ORDER_::checked_black_height(int node, int parent) const {
    if (!node) return 0;
    if (get_parent(node) != parent || internal_node(node)) return -1;
    if (is_red(node) && is_red(parent)) return -1;
    const int l = left(node);
    const int r = right(node);
    if ((l && compare_slots(l, node) >= 0) || (r && compare_slots(r, node) <= 0)) return -1;
    const int below_left = checked_black_height(l, node);
    const int below_right = checked_black_height(r, node);
    // A -1 from the right alone is caught by the inequality. A red node with two black leaves
    // passes 1 and 1, and answers 1.
    if (below_left < 0 || below_left != below_right) return -1;
    return below_left + (is_red(node) ? 0 : 1);
}

bool SIMPLE_ORDER_::keeps_red_black_rules() const {
    if (is_red(root_)) return false;
    if (checked_black_height(root_, 0) < 0) return false;
    // Neighbours compare only: the whole order follows from ascending keys between tree nodes.
    for (int node = first(), next = 0; node; node = next) {
        next = next_node(true, node);
        if (next && compare_slots(node, next) >= 0) return false;
    }
    return true;
}
