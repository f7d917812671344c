/*
 * Keeps a tree of handle owners in step with the driver. Attaching sets the parent, allocates the
 * handle, enters the element in the parent's list and then lets the subclass set up; closing runs
 * the subclass step first, while the handle still exists. Attachment is judged through the whole
 * chain of parents.
 */
#include "odbc/odbc_element.h"

#include "odbc/tarn_error_handler.h"

#include <algorithm>
#include <functional>
#include <typeinfo>

namespace {

bool by_handle(const ODBC_ELEMENT* a, const ODBC_ELEMENT* b) { return *a < *b; }

}  // namespace

ODBC_ELEMENT::~ODBC_ELEMENT() {
    if (parent_) parent_->remove_child(this);
    // Children outlive this element, so their back pointers are cleared to keep them from reaching
    // it later.
    for (ODBC_ELEMENT* child : children_) child->parent_ = nullptr;
}

bool ODBC_ELEMENT::is_equal(const ODBC_ELEMENT& other) const {
    return typeid(*this) == typeid(other) && handler_ == other.handler_;
}

bool ODBC_ELEMENT::operator<(const ODBC_ELEMENT& other) const {
    return std::less<SQLHANDLE>()(handler_, other.handler_);
}

void ODBC_ELEMENT::attach_to(ODBC_ELEMENT* other) {
    if (is_attached()) close();
    parent_ = other;
    // May change parent_ through move_to, so the child is registered only afterwards.
    allocate_handler();
    if (handler_ == nullptr) TARN_ERROR_HANDLER::fail(class_name(), "attach", std::nullopt, 4);
    if (parent_) parent_->add_child(this);
    on_attach();
}

void ODBC_ELEMENT::close() {
    on_close();
    if (parent_) parent_->remove_child(this);
    deallocate_handler();
    if (status_ && status_->error()) {
        TARN_ERROR_HANDLER::fail_op(class_name(), "close", "deallocation failed", status_.get());
    }
    parent_ = nullptr;
    handler_ = nullptr;
}

bool ODBC_ELEMENT::is_attached() const {
    return handler_ != nullptr && (parent_ == nullptr || parent_->is_attached());
}

void ODBC_ELEMENT::dispose() noexcept {
    if (!is_attached()) return;
    try {
        close();
    } catch (...) {
        handler_ = nullptr;
    }
}

void ODBC_ELEMENT::add_child(ODBC_ELEMENT* child) {
    children_.insert(std::upper_bound(children_.begin(), children_.end(), child, by_handle), child);
}

// An absent child is no error, so a second removal after a failed close does nothing.
void ODBC_ELEMENT::remove_child(ODBC_ELEMENT* child) { std::erase(children_, child); }
