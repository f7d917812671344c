#pragma once

#include "containers/simple_container.h"

// A container cursors walk forwards. While any cursor walks it, it refuses change; a cursor
// moved while finished raises failure 10 with the cursor's type.
class SIMPLE_TRAVERSABLE_ : public virtual SIMPLE_CONTAINER_ {
public:
    // How many cursors walk the container.
    int cs_counter() const { return cs_counter_; }
    bool is_protected() const { return cs_counter_ > 0; }
    void check_in() { ++cs_counter_; }
    void check_out() { --cs_counter_; }
    // The cursor belongs to this container and walks it.
    template <class Cursor>
    bool is_inside(const Cursor& c) const {
        return static_cast<const SIMPLE_TRAVERSABLE_*>(&c.target()) == this && !c.is_finished();
    }

    // Activates the cursor on the first element; an empty container stops it.
    template <class Cursor>
    void first(Cursor& c) {
        c.activate();
        place(c, first_slot());
    }
    // Past the last element the cursor stops.
    template <class Cursor>
    void forth(Cursor& c) {
        walking_only(c, f_forth);
        place(c, next_slot(c.position()));
    }

    // Slots in visiting order, 0 past the end.
    virtual int first_slot() const = 0;
    virtual int next_slot(int slot) const = 0;

protected:
    // A cursor of the container walking from its first element: what `cursor` answers.
    template <class Cursor, class Container>
    static Cursor new_cursor(Container& container) {
        Cursor c(container);
        c.first();
        return c;
    }
    template <class Cursor>
    void walking_only(const Cursor& c, std::string_view operation) const {
        if (c.is_finished()) errhlg().stop(type_name(), c.type_name(), operation, 10);
    }
    template <class Cursor>
    static void place(Cursor& c, int slot) {
        c.set_position(slot);
        if (!slot) c.stop();
    }

private:
    int cs_counter_ = 0;
};

// A container cursors walk both ways.
class TRAVERSABLE_ : public virtual SIMPLE_TRAVERSABLE_ {
public:
    // Activates the cursor on the last element; an empty container stops it.
    template <class Cursor>
    void last(Cursor& c) {
        c.activate();
        place(c, last_slot());
    }
    // Before the first element the cursor stops.
    template <class Cursor>
    void back(Cursor& c) {
        walking_only(c, f_back);
        place(c, previous_slot(c.position()));
    }

    virtual int last_slot() const = 0;
    virtual int previous_slot(int slot) const = 0;
};
