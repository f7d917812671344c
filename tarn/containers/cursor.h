#pragma once

#include <string_view>

// A container that keeps a list of its walking cursors (a record set) is told which cursor checks
// in or out; the others only count them. Such a container says so before its cursors are defined.
template <class Container>
inline constexpr bool lists_its_cursors = false;

// Walks a container forwards; while walking it protects the container against change. The
// container moves it.
template <class Container>
class SIMPLE_CURSOR_ {
public:
    explicit SIMPLE_CURSOR_(Container& target) : target_(&target) {}
    SIMPLE_CURSOR_(const SIMPLE_CURSOR_& other) = delete;
    // A container that lists its cursors holds their addresses, so those stay where they are made.
    SIMPLE_CURSOR_(SIMPLE_CURSOR_&& other) noexcept
        requires(!lists_its_cursors<Container>)
        : target_(other.target_), position_(other.position_), finished_(other.finished_) {
        other.finished_ = true;
    }
    virtual ~SIMPLE_CURSOR_() { stop(); }

    virtual std::string_view type_name() const { return "SIMPLE_CURSOR_"; }
    bool is_finished() const { return finished_; }
    int position() const { return position_; }
    Container& target() const { return *target_; }

    void activate() {
        if (!finished_) return;
        finished_ = false;
        if constexpr (lists_its_cursors<Container>) {
            target_->check_in(*this);
        } else {
            target_->check_in();
        }
    }
    void stop() {
        if (finished_) return;
        finished_ = true;
        if constexpr (lists_its_cursors<Container>) {
            target_->check_out(*this);
        } else {
            target_->check_out();
        }
    }
    void first() { target_->first(*this); }
    void forth() { target_->forth(*this); }
    void set_position(int slot) { position_ = slot; }

private:
    Container* target_;
    int position_ = 0;
    bool finished_ = true;
};

// Walks a container both ways.
template <class Container>
class CURSOR_ : public SIMPLE_CURSOR_<Container> {
public:
    using SIMPLE_CURSOR_<Container>::SIMPLE_CURSOR_;

    std::string_view type_name() const override { return "CURSOR_"; }
    void last() { this->target().last(*this); }
    void back() { this->target().back(*this); }
};
