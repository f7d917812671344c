#pragma once

#include "containers/container_error.h"

// Walks a container; while walking it protects the container against change.
template <class Container>
class CURSOR_ {
public:
    explicit CURSOR_(Container& target) : target_(&target) {}
    CURSOR_(const CURSOR_& other) = delete;
    CURSOR_(CURSOR_&& other) noexcept : target_(other.target_), position_(other.position_), finished_(other.finished_) {
        other.finished_ = true;
    }
    ~CURSOR_() { stop(); }

    bool is_finished() const { return finished_; }
    int position() const { return position_; }
    Container& target() const { return *target_; }

    void activate() {
        if (!finished_) return;
        finished_ = false;
        target_->check_in();
    }
    void stop() {
        if (finished_) return;
        finished_ = true;
        target_->check_out();
    }
    void first() { start(target_->first_slot()); }
    void last() { start(target_->last_slot()); }
    void forth() { step("forth", target_->next_slot(position_)); }
    void back() { step("back", target_->previous_slot(position_)); }
    void set_position(int slot) { position_ = slot; }

private:
    void start(int slot) {
        activate();
        position_ = slot;
        if (!slot) stop();
    }
    void step(std::string_view operation, int slot) {
        if (finished_) CONTAINER_ERROR_HANDLER_::stop(target_->type_name(), "CURSOR_", operation, 10);
        position_ = slot;
        if (!slot) stop();
    }

    Container* target_;
    int position_ = 0;
    bool finished_ = true;
};
