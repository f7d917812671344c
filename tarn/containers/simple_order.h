#pragma once

#include "containers/slot_order.h"
#include "containers/simple_pool.h"

#include <vector>

// The visiting order over numbered slots (from 1) in ascending key order: a red-black tree whose
// nodes are slots, with the stock of free slots. An entry whose key equals a node's joins the
// node's chain of equal keys, visited right after the node, oldest first. Every link is an
// integer array indexed by slot, so linking allocates nothing.
class ORDER_ {
public:
    explicit ORDER_(int capacity) : pool_(capacity) { subsequent_init(capacity); }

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

    // The tree's links, 0 for none; an entry hanging in a chain is no tree node and has none.
    int root() const { return root_; }
    int left(int slot) const { return left_[at(slot)]; }
    int right(int slot) const { return right_[at(slot)]; }
    int get_parent(int slot) const { return parent_[at(slot)]; }
    // True for a red node.
    bool color(int slot) const { return red_[at(slot)] != 0; }
    // The slot hangs in the chain of an equal key instead of standing in the tree.
    bool internal_node(int slot) const { return host_[at(slot)] != 0; }
    // How many entries hang in chains.
    int chain_count() const { return chain_count_; }
    // Tree nodes only, in key order, 0 past either end; failure 3 naming itself from a chained
    // entry.
    int tree_forth(int slot) const;
    int tree_back(int slot) const;
    // The node of the greatest key, 0 for an empty tree.
    int tree_last() const { return root_ ? subtree_leaf(false, root_) : 0; }
    // The next tree node in key order (forward) or against it.
    int next_node(bool forward, int node) const;
    // The first node of the subtree in key order (forward: its leftmost) or the last one.
    int subtree_leaf(bool forward, int node) const;

    // Nodes on the longest path from the root; chains of equal keys do not count.
    int height() const { return height_below(root_); }
    // Black root, no red node under a red one, as many black nodes on every path, consistent
    // links, ascending keys and chains of equal keys only.
    bool keeps_red_black_rules() const;

private:
    static std::size_t at(int slot) { return static_cast<std::size_t>(slot); }
    bool is_red(int slot) const { return slot && red_[at(slot)]; }
    void put_parent(int slot, int parent) { parent_[at(slot)] = parent; }
    // The links of a new, empty tree over the capacity.
    void subsequent_init(int capacity) { resizing(capacity); }
    // Grows the links to the capacity, new slots unlinked.
    void resizing(int capacity);
    void replace_child(int parent, int old_child, int new_child);
    // Forward: the node's right child rises and the node sinks to its left; else the mirror.
    void rotate(bool forward, int x);
    // Puts `heir` into the tree position, links and colour of `old`.
    void substitute(int old, int heir);
    // Appends the slot to the chain of the node of its key.
    void duplicate(int slot, int host);
    // Unlinks a chained entry from its chain.
    void remove_internal(int slot);
    void hand_node_to_chain(int node);
    void insert_fixup(int z);
    // Unlinks a node without a chain by the red-black deletion rules.
    void remove_tree_node(int z);
    void erase_fixup(int x, int x_parent);
    void clear_links(int slot);
    int height_below(int node) const;
    // The black height below a node, -1 when a rule is broken there.
    int checked_black_height(int node, int parent) const;

    SIMPLE_POOL_ pool_;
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
    int chain_count_ = 0;
};
