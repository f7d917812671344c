#pragma once

#include "containers/simple_order.h"

#include <string>

// The tree with equal keys allowed. The first entry of a key is the key's tree node; every later
// equal entry joins the chain of that node, at its end, and stays out of the tree, its parent
// entry `out_marker`. A chain is a ring through `next` whose last slot holds the first one
// negated; the node's parent entry holds the last chained slot negated, and the node's real
// parent is kept, negated, in the `prev` entry of the chain's first slot, so `get_parent` and
// `put_parent` follow that indirection. A chain costs no array of its own.
class ORDER_ : public SIMPLE_ORDER_ {
public:
    // The parent entry of a chained entry.
    static constexpr int out_marker = 0;

    std::string type_name() const override { return "ORDER_"; }
    // A chained entry leaves its chain; a node with a chain hands its place to the chain's first
    // entry; any other node leaves the tree.
    void remove(int slot) override;
    // After a node come its chained entries, oldest first, then the next greater key.
    int forth(int slot) const override;
    int back(int slot) const override;
    int last() const override;
    void subsequent_init(int capacity) override;
    int get_parent(int slot) const override;
    bool internal_node(int slot) const override {
        return slot && slot != root() && parent_entry(slot) == out_marker;
    }
    // How many entries hang in chains.
    int chain_count() const { return chain_count_; }
    // The tree's rules, and every chain a ring of entries equal to their node.
    bool keeps_red_black_rules() const override;

protected:
    void put_parent(int slot, int parent) override;
    // Appends the slot to the chain of the node of its key.
    void duplicate(int slot, int host) override;

private:
    int chain_last(int node) const { return parent_entry(node) < 0 ? -parent_entry(node) : 0; }
    int chain_first(int node) const { return chain_last(node) ? -right(chain_last(node)) : 0; }
    // The node a chained entry hangs from, found by its key.
    int get_host(int slot) const;
    void remove_internal(int slot);
    // The chain's first entry takes the node's place, colour and links; the rest of the chain
    // stays attached to it.
    void hand_node_to_chain(int node);

    int chain_count_ = 0;
};
