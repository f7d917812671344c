#pragma once

#include "containers/pool.h"

#include <string>
#include <vector>

// The visiting order over the slots in ascending key order: a red-black tree whose nodes are
// slots. Its left and right links are the `prev` and `next` of the pool; `parent` and `color`
// complete them, 0 standing for no slot. Every link is an integer array indexed by slot, so
// linking allocates nothing. Keys are unique here: an equal key fails with code 3.
class SIMPLE_ORDER_ : public virtual POOL_ {
public:
    std::string type_name() const override { return "SIMPLE_ORDER_"; }
    // Places the slot by its key; its key is in place before.
    void put(int slot) override;
    void remove(int slot) override;
    int first() const override { return root_ ? subtree_leaf(true, root_) : 0; }
    int last() const override { return tree_last(); }
    // 0 past either end.
    int forth(int slot) const override { return next_node(true, slot); }
    int back(int slot) const override { return next_node(false, slot); }
    void subsequent_init(int capacity) override;

    // Descends from the root by `compare` (slot): negative goes left, positive right. Answers the
    // first node where it gives 0, else the last node visited negated; 0 for an empty tree.
    template <class Compare>
    int descend(Compare compare) const {
        int visited = 0;
        for (int node = root_; node;) {
            const int c = compare(node);
            if (c == 0) return node;
            visited = node;
            node = c < 0 ? left(node) : right(node);
        }
        return -visited;
    }
    // Negative, 0 or positive as the key of slot a comes before, with or after that of slot b.
    virtual int compare_slots(int a, int b) const = 0;

    int root() const { return root_; }
    int left(int slot) const { return prev(slot); }
    int right(int slot) const { return next(slot); }
    // The parent in the tree, 0 for the root.
    virtual int get_parent(int slot) const;
    // True for a red node.
    bool color(int slot) const { return color_[at(slot)] != 0; }
    // The slot hangs outside the tree, in the chain of an equal key.
    virtual bool internal_node(int) const { return false; }
    // Tree nodes only, in key order, 0 past either end; a chained entry fails with code 3.
    int tree_forth(int slot) const;
    int tree_back(int slot) const;
    // The node of the greatest key, 0 for an empty tree.
    int tree_last() const { return root_ ? subtree_leaf(false, root_) : 0; }
    // The next tree node in key order (forward) or against it.
    int next_node(bool forward, int node) const;
    // The first node of the subtree in key order (forward: its leftmost) or the last one.
    int subtree_leaf(bool forward, int node) const;

    // Nodes on the longest path from the root; chained entries do not count.
    int height() const { return height_below(root_); }
    // Black root, no red node under a red one, as many black nodes on every path, consistent
    // links and ascending keys.
    virtual bool keeps_red_black_rules() const;

protected:
    // The entry of `parent` itself, which a chain of equal keys may borrow.
    int parent_entry(int slot) const { return parent_[at(slot)]; }
    void set_parent_entry(int slot, int value) { parent_[at(slot)] = value; }
    void set_left(int slot, int link) { set_prev(slot, link); }
    void set_right(int slot, int link) { set_next(slot, link); }
    virtual void put_parent(int slot, int parent);
    // An entry whose key equals the node's; fails with code 3 here.
    virtual void duplicate(int slot, int host);
    // Puts slot `heir` into the tree position, links and colour of `old`, which keeps no chain.
    void substitute(int old, int heir);
    // Unlinks a node without a chain by the red-black deletion rules.
    void remove_tree_node(int z);
    // Forward: the node's right child rises and the node sinks to its left; else the mirror.
    void rotate(bool forward, int x);
    void resizing(int capacity) override;
    void clear_links(int slot);

private:
    int child(bool right_side, int slot) const { return right_side ? right(slot) : left(slot); }
    void set_child(bool right_side, int slot, int link) { right_side ? set_right(slot, link) : set_left(slot, link); }
    bool is_red(int slot) const { return slot && color_[at(slot)]; }
    void set_color(int slot, bool red) { color_[at(slot)] = red ? 1 : 0; }
    void replace_child(int parent, int old_child, int new_child);
    void insert_fixup(int z);
    void erase_fixup(int x, int x_parent);
    int height_below(int node) const;
    // The black height below a node, -1 when a rule is broken there.
    int checked_black_height(int node, int parent) const;

    int root_ = 0;
    std::vector<int> parent_{0};
    std::vector<char> color_{0};
};
