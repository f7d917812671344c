#pragma once

#include "containers/slot_order.h"
#include "containers/simple_pool.h"

#include <vector>

// The visiting order over numbered slots (from 1) in ascending key order: a red-black tree whose
// nodes are slots, with the stock of free slots. An entry whose key equals a node's joins the
// node's chain of equal keys, visited right after the node, oldest first. Every link is an
// integer array indexed by slot, so linking allocates nothing.
class SLOT_TREE {
public:
    explicit SLOT_TREE(int capacity) : pool_(0) { extend(capacity); }

    // Empty again, with the given capacity and the same order.
    void reset(int capacity);
    void set_order(const SLOT_ORDER* order) { order_ = order; }
    int capacity() const { return pool_.capacity(); }
    // 0 when the stock is empty.
    int get_free() { return pool_.get_free(); }
    void put_in_stock(int slot) { pool_.put_in_stock(slot); }
    // Places a slot just taken from the stock by its key.
    void put(int slot);
    void remove(int slot);
    int first() const;
    int last() const;
    // 0 past the end.
    int forth(int slot) const;
    int back(int slot) const;
    void extend(int n);

    // Descends from the root by `compare` (slot): negative goes left, positive right. Answers the
    // first node where it gives 0, else the last node visited negated; 0 for an empty tree.
    template <class Compare>
    int search(Compare compare) const {
        int visited = 0;
        for (int node = root_; node;) {
            const int c = compare(node);
            if (c == 0) return node;
            visited = node;
            node = c < 0 ? left_[at(node)] : right_[at(node)];
        }
        return -visited;
    }

    // Nodes on the longest path from the root; chains of equal keys do not count.
    int height() const { return height_below(root_); }
    // Black root, no red node under a red one, as many black nodes on every path, consistent
    // links, ascending keys and chains of equal keys only.
    bool keeps_red_black_rules() const;

private:
    static std::size_t at(int slot) { return static_cast<std::size_t>(slot); }
    bool is_red(int slot) const { return slot && red_[at(slot)]; }
    bool is_chained(int slot) const { return host_[at(slot)] != 0; }
    int leftmost(int node) const;
    int rightmost(int node) const;
    int successor(int node) const;
    int predecessor(int node) const;
    void replace_child(int parent, int old_child, int new_child);
    void rotate_left(int x);
    void rotate_right(int x);
    void chain(int slot, int host);
    void unchain(int slot);
    void hand_node_to_chain(int node);
    void insert_fixup(int z);
    void erase_node(int z);
    void erase_fixup(int x, int x_parent);
    void clear_links(int slot);
    int height_below(int node) const;
    // The black height below a node, -1 when a rule is broken there.
    int checked_black_height(int node, int parent) const;

    SLOT_POOL pool_;
    const SLOT_ORDER* order_ = nullptr;
    int root_ = 0;
    std::vector<int> left_{0};
    std::vector<int> right_{0};
    std::vector<int> parent_{0};
    std::vector<char> red_{0};
    // Of a node: the first and last entries of its chain.
    std::vector<int> chain_head_{0};
    std::vector<int> chain_tail_{0};
    // Of a chained entry: its neighbours in the chain and the node it hangs from.
    std::vector<int> chain_next_{0};
    std::vector<int> chain_prev_{0};
    std::vector<int> host_{0};
};
