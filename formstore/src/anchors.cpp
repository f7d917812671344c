#include "anchors.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "item_nesting.h"
#include "known_objects.h"
#include "ordered_stobjects.h"
#include "simple_stobjects.h"
#include "vlbase.h"

namespace loomstore::anchors {

namespace {

using ListStack = std::vector<const compound_stobject*>;

const char* name_of(const stobject* item) {
    if (!item || item->Tag() != KindString) return nullptr;
    return static_cast<const string_stobject*>(item)->Value();
}

bool same_name(const stobject* item, const char* name) {
    const char* own = name_of(item);
    return own && name && std::strcmp(own, name) == 0;
}

ordered_stobjects* as_ordered(stobject* item) {
    return item && item->Tag() == KindOrdered ? static_cast<ordered_stobjects*>(item) : nullptr;
}

compound_stobject* as_container(stobject* item) {
    return item && item->IsContainer() ? static_cast<compound_stobject*>(item) : nullptr;
}

// The list an anchor marks, unless it is missing or already being walked.
compound_stobject* anchored_list(const char* name, const ListStack& active) {
    stobject* anchor = FindByName(name);
    compound_stobject* list = anchor ? anchor->Owner() : nullptr;
    if (!list || std::find(active.begin(), active.end(), list) != active.end()) return nullptr;
    return list;
}

std::vector<stobject*> snapshot(const SignSortedItems& list) {
    std::vector<stobject*> items;
    for (int32_t position = 1; position <= list.Count(); ++position) items.push_back(list.Item(position));
    return items;
}

bool still_registered(const SignSortedItems& list, const stobject* item) { return list.IndexOfElement(item) > 0; }

// An item stands in a list at most once: leaving the tree takes out one entry, and a pass
// handles each reference once.
void register_once(SignSortedItems& list, stobject* item) {
    if (!still_registered(list, item)) list.Add(item);
}

// The cursor a direct call inherits may point past a list that has shrunk since; copies then
// go to its end.
int32_t next_insert_position(vlbase& base, const ordered_stobjects& target) {
    base.insert_position = std::clamp(base.insert_position, 0, target.Count()) + 1;
    return base.insert_position;
}

// A list being walked must survive the deletions of a collapse, even where an unexpanded base
// has it standing right behind its own reference.
bool walked(const stobject* item, const ListStack& active) {
    return std::any_of(active.begin(), active.end(), [&](const compound_stobject* list) { return holds(*item, *list); });
}

bool anchor_or_companion(const stobject* item) {
    return item->Sign() == SignAnchor || item->Sign() == SignCompanion;
}

// What a walk over an anchored list did: the plain items of the list itself, and every item it
// put in or took out, markers and nested copies included.
struct WalkCount {
    int32_t plain = 0;
    int32_t items = 0;
};

// Copies the list behind the cursor. A nested reference becomes a marker followed by the copy
// of its own list, unless that list is already being copied (a cycle), which the marker alone
// then stands for. An expansion this pass made behind a reference of the source follows that
// reference there; the walk steps over it whole, since the nested copy already holds it.
WalkCount copy_list(vlbase& base, compound_stobject& source, ordered_stobjects& target, ListStack& active) {
    active.push_back(&source);
    WalkCount count;
    for (int32_t position = source.FirstPosition(); position; position = source.NextPosition(position)) {
        stobject* item = source.ItemAt(position);
        if (anchor_or_companion(item)) continue;
        if (item->Sign() == SignReference) {
            const char* name = name_of(item);
            auto* marker = static_cast<string_stobject*>(MakeItem(KindString, SignExpansionMarker));
            marker->SetValue(name);
            target.InsertAt(marker, next_insert_position(base, target));
            ++count.items;
            if (compound_stobject* list = anchored_list(name, active))
                count.items += copy_list(base, *list, target, active).items;
            position += base.expanded_names.ItemsBehind(item).value_or(0);
            continue;
        }
        target.InsertAt(item->Clone(), next_insert_position(base, target));
        ++count.plain;
        ++count.items;
    }
    active.pop_back();
    return count;
}

// The reverse of copy_list, by position: each item the copy would insert is deleted right
// behind the cursor. A reference of the source that this collapse pass has not yet handled
// still has its expansion behind it there, which the walk steps over whole.
WalkCount remove_list(vlbase& base, compound_stobject& source, ordered_stobjects& target, ListStack& active) {
    active.push_back(&source);
    WalkCount count;
    auto delete_next = [&] {
        stobject* next = target.ItemAt(base.insert_position + 1);
        if (next && !walked(next, active)) target.DeleteChild(next);
        ++count.items;
    };
    for (int32_t position = source.FirstPosition(); position; position = source.NextPosition(position)) {
        stobject* item = source.ItemAt(position);
        if (anchor_or_companion(item)) continue;
        if (item->Sign() == SignReference) {
            delete_next();
            WalkCount nested;
            if (compound_stobject* list = anchored_list(name_of(item), active))
                nested = remove_list(base, *list, target, active);
            count.items += nested.items;
            if (!base.collapsed_names.Holds(item))
                position += base.expanded_names.ItemsBehind(item).value_or(nested.items);
            continue;
        }
        delete_next();
        ++count.plain;
    }
    active.pop_back();
    return count;
}

using ListPass = WalkCount (*)(vlbase&, compound_stobject&, ordered_stobjects&, ListStack&);

// One pass over every reference registered when it starts: the anchored list is copied in
// behind the reference, or removed from behind it.
void pass_over_references(vlbase& base, ReferencePass& handled, ListPass pass) {
    handled.Clear();
    for (stobject* reference : snapshot(base.references)) {
        if (!still_registered(base.references, reference)) continue;
        int32_t items = 0;
        if (ordered_stobjects* target = as_ordered(reference->Owner())) {
            ListStack active{target};
            if (compound_stobject* list = anchored_list(name_of(reference), active)) {
                base.insert_position = target->PositionOf(reference);
                items = pass(base, *list, *target, active).items;
            }
        }
        handled.Add(reference, items);
    }
}

bool reaches(const char* name, const compound_stobject* list, std::set<const compound_stobject*>& visited) {
    if (!list || !visited.insert(list).second) return false;
    for (int32_t position = list->FirstPosition(); position; position = list->NextPosition(position)) {
        const stobject* item = list->ItemAt(position);
        if (item->Sign() != SignReference) continue;
        if (same_name(item, name)) return true;
        stobject* anchor = FindByName(name_of(item));
        if (anchor && reaches(name, anchor->Owner(), visited)) return true;
    }
    return false;
}

bool delete_through_owner(stobject* item) {
    compound_stobject* owner = item->Owner();
    if (!owner) return false;
    owner->DeleteChild(item);
    return true;
}

// A container with children stays and has its children walked, each in turn (a deleted child
// leaves its position to the next); any other item is deleted when its sign is doomed. The
// walk keeps its own stack of the containers it is in.
template <class Doomed>
bool remove_signed(stobject* item, Doomed doomed) {
    const auto walked_into = [](stobject* entered) {
        compound_stobject* container = as_container(entered);
        return container && container->Count() > 0 ? container : nullptr;
    };
    compound_stobject* top = walked_into(item);
    if (!top) return doomed(item->Sign()) && delete_through_owner(item);
    std::vector<std::pair<compound_stobject*, int32_t>> walk{{top, 1}};
    while (!walk.empty()) {
        const auto [container, position] = walk.back();
        stobject* child = container->ItemAt(position);
        if (!child) {
            walk.pop_back();
            continue;
        }
        compound_stobject* inner = walked_into(child);
        if (!inner && doomed(child->Sign()) && delete_through_owner(child)) continue;
        ++walk.back().second;
        if (inner) walk.emplace_back(inner, 1);
    }
    return false;
}

}  // namespace

stobject* AddAnchor(stobject* item) {
    if (vlbase* base = vlbase::Current(); base && item) register_once(base->anchors, item);
    return item;
}

stobject* AddReference(stobject* item) {
    if (vlbase* base = vlbase::Current(); base && item) register_once(base->references, item);
    return item;
}

int32_t Count() {
    vlbase* base = vlbase::Current();
    return base ? base->anchors.Count() : 0;
}

stobject* AnchorAt(int32_t position) {
    vlbase* base = vlbase::Current();
    return base ? base->anchors.Item(position) : nullptr;
}

stobject* FindByName(const char* name) {
    vlbase* base = vlbase::Current();
    if (!base || !name) return nullptr;
    for (int32_t position = 1; position <= base->anchors.Count(); ++position)
        if (same_name(base->anchors.Item(position), name)) return base->anchors.Item(position);
    return nullptr;
}

void DeleteReference(stobject* reference) {
    if (!reference) return;
    if (!delete_through_owner(reference)) delete reference;
}

void DeleteAnchor(stobject* anchor) {
    vlbase* base = vlbase::Current();
    if (!anchor) return;
    if (base) {
        const char* name = name_of(anchor);
        for (stobject* reference : snapshot(base->references))
            if (still_registered(base->references, reference) && same_name(reference, name))
                DeleteReference(reference);
    }
    if (compound_stobject* list = anchor->Owner()) {
        stobject* companion = list->ItemAt(list->PositionOf(anchor) + 1);
        if (companion && companion->Sign() == SignCompanion) list->DeleteChild(companion);
        list->DeleteChild(anchor);
    } else {
        delete anchor;
    }
}

int32_t CopyActionsWithoutAnchor(stobject* source, stobject* target) {
    vlbase* base = vlbase::Current();
    compound_stobject* from = as_container(source);
    ordered_stobjects* to = as_ordered(target);
    if (!base || !from || !to || from == to) return 0;
    ListStack active{to};
    return copy_list(*base, *from, *to, active).plain;
}

void Expand() {
    if (vlbase* base = vlbase::Current()) pass_over_references(*base, base->expanded_names, copy_list);
}

int32_t RemoveActionsWithoutAnchor(stobject* source, stobject* target) {
    vlbase* base = vlbase::Current();
    compound_stobject* from = as_container(source);
    ordered_stobjects* to = as_ordered(target);
    if (!base || !from || !to || from == to) return 0;
    ListStack active{to};
    return remove_list(*base, *from, *to, active).plain;
}

void Collapse() {
    if (vlbase* base = vlbase::Current()) pass_over_references(*base, base->collapsed_names, remove_list);
}

bool CheckCycle(stobject* list, stobject* item) {
    if (!list || !item) return false;
    if (list == item->Owner()) return true;
    compound_stobject* container = as_container(list);
    if (!container) return false;
    for (int32_t position = container->FirstPosition(); position; position = container->NextPosition(position))
        if (container->ItemAt(position)->Sign() == SignAnchor)
            return InternalCheckCycle(name_of(container->ItemAt(position)), item);
    return false;
}

bool InternalCheckCycle(const char* anchor_name, stobject* item) {
    if (!item || !anchor_name) return false;
    std::set<const compound_stobject*> visited;
    return reaches(anchor_name, item->Owner(), visited);
}

bool RemoveAnchors(stobject* item) {
    if (!item) return false;
    return remove_signed(item, [](int32_t sign) { return sign == SignAnchor || sign == SignCompanion; });
}

bool InternalRemoveAnchorsReferences(stobject* item) {
    if (!item) return false;
    return remove_signed(item, [](int32_t sign) { return sign >= SignAnchor && sign <= SignCompanion; });
}

void RemoveAnchorsReferences(vlbase* base) {
    if (!base) return;
    sorted_stobjects& root = base->FormRoot();
    for (int32_t position = root.FirstPosition(); position; position = root.NextPosition(position))
        InternalRemoveAnchorsReferences(root.ItemAt(position));
}

}  // namespace loomstore::anchors
