/*
 * Extends the tree guide so that equal slots hang in a chain off one tree node and are walked
 * right after it. The host's parent entry then holds the chain's last slot negated, its real
 * parent moves, negated, to the left link of the chain's first slot, and the last slot's right
 * link holds the first one negated. Every change to a chain must keep these three borrowed links
 * in step.
 */
#include "containers/order.h"

#include <algorithm>

void ORDER_::subsequent_init(int capacity) {
    SIMPLE_ORDER_::subsequent_init(capacity);
    chain_count_ = 0;
}

int ORDER_::get_parent(int slot) const {
    if (parent_entry(slot) >= 0) return parent_entry(slot);
    return -left(chain_first(slot));
}

void ORDER_::put_parent(int slot, int parent) {
    if (parent_entry(slot) < 0) {
        set_left(chain_first(slot), -parent);
    } else {
        set_parent_entry(slot, parent);
    }
}

void ORDER_::duplicate(int slot, int host) {
    ++chain_count_;
    set_parent_entry(slot, out_marker);
    // Host 5 under parent 3 takes 8: left(8) = -3, right(8) = -8, and the entry of 5 is -8. Taking
    // 9 next gives left(9) = 8, right(9) = -8, right(8) = 9 and entry -9.
    const int tail = chain_last(host);
    if (tail) {
        set_left(slot, tail);
        set_right(slot, right(tail));
        set_right(tail, slot);
    } else {
        set_left(slot, -parent_entry(host));
        set_right(slot, -slot);
    }
    set_parent_entry(host, -slot);
}

int ORDER_::get_host(int slot) const {
    // The host is searched by comparison, so a chained slot must still compare equal to it when
    // this is called.
    const int host = descend([&](int node) { return compare_slots(slot, node); });
    if (host <= 0) fault("get_host/a", 3);
    if (!chain_last(host)) fault("get_host/b", 3);
    return host;
}

int ORDER_::forth(int slot) const {
    if (internal_node(slot)) return right(slot) > 0 ? right(slot) : next_node(true, get_host(slot));
    return chain_first(slot) ? chain_first(slot) : next_node(true, slot);
}

int ORDER_::back(int slot) const {
    // The host comes before its whole chain, so stepping back from the first chained slot gives
    // the host.
    if (internal_node(slot)) return left(slot) > 0 ? left(slot) : get_host(slot);
    const int node = next_node(false, slot);
    return node && chain_last(node) ? chain_last(node) : node;
}

int ORDER_::last() const {
    const int node = tree_last();
    return node && chain_last(node) ? chain_last(node) : node;
}

void ORDER_::remove(int slot) {
    if (internal_node(slot)) {
        remove_internal(slot);
    } else if (chain_last(slot)) {
        hand_node_to_chain(slot);
    } else {
        remove_tree_node(slot);
    }
    clear_links(slot);
}

void ORDER_::remove_internal(int slot) {
    --chain_count_;
    const int before = left(slot);
    const int after = right(slot);
    if (before > 0 && after > 0) {
        set_right(before, after);
        set_left(after, before);
        return;
    }
    // Only the ends of a chain need the host, whose search costs a descent; inner slots were
    // unlinked above.
    const int host = get_host(slot);
    if (before <= 0 && after <= 0) {
        // The sole entry held the parent negated, so the host gets its plain parent back.
        set_parent_entry(host, -before);
    } else if (before <= 0) {
        // The next entry becomes the first and keeps the node's real parent.
        set_left(after, before);
        set_right(chain_last(host), -after);
    } else {
        set_right(before, after);
        set_parent_entry(host, -before);
    }
}

void ORDER_::hand_node_to_chain(int node) {
    const int parent = get_parent(node);
    const int heir = chain_first(node);
    const int tail = chain_last(node);
    --chain_count_;
    if (heir != tail) {
        // With 8 and 9 chained on node 5 under parent 3, 8 takes over: left(9) = -3, right(9) =
        // -9, and the entry of 8 becomes -9.
        const int rest = right(heir);
        set_left(rest, -parent);
        set_right(tail, -rest);
        set_parent_entry(heir, -tail);
    }
    set_parent_entry(node, parent);
    substitute(node, heir);
}

bool ORDER_::keeps_red_black_rules() const {
    if (!SIMPLE_ORDER_::keeps_red_black_rules()) return false;
    int chained = 0;
    for (int node = first(); node; node = next_node(true, node)) {
        const int head = chain_first(node);
        for (int slot = head, before = 0; slot; before = slot, slot = std::max(right(slot), 0)) {
            ++chained;
            if (!internal_node(slot) || compare_slots(slot, node) != 0) return false;
            if (before && left(slot) != before) return false;
            if (right(slot) <= 0 && (slot != chain_last(node) || right(slot) != -head)) return false;
        }
    }
    // An entry cut off from its host is never reached by the walk, so only the count reveals it.
    return chained == chain_count_;
}
