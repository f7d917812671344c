#pragma once

#include "odbc/odbc_status.h"
#include "odbc/odbcfun.h"

#include <memory>
#include <string_view>
#include <vector>

// An owner of one ODBC handle, allocated under its parent's handle. Each parent lists its
// attached children ordered by handle.
class ODBC_ELEMENT {
public:
    ODBC_ELEMENT() = default;
    ODBC_ELEMENT(const ODBC_ELEMENT&) = delete;
    ODBC_ELEMENT& operator=(const ODBC_ELEMENT&) = delete;
    virtual ~ODBC_ELEMENT();

    // The name failures give for this kind of element.
    virtual std::string_view class_name() const = 0;

    // Closes first when attached; failure 4 when no handle comes back.
    void attach_to(ODBC_ELEMENT* other);
    void attach(ODBC_ELEMENT* other) { attach_to(other); }
    // Failure 6 when the driver manager refuses to free the handle.
    void close();
    bool is_attached() const;

    SQLHANDLE handler() const { return handler_; }
    ODBC_ELEMENT* parent() const { return parent_; }
    const std::vector<ODBC_ELEMENT*>& children() const { return children_; }
    ODBC_STATUS* status() const { return status_.get(); }
    int no_active() const { return no_active_; }
    void increment_active() { ++no_active_; }
    void decrement_active() { --no_active_; }
    void drop_active() { no_active_ = 0; }

    bool operator<(const ODBC_ELEMENT& other) const;
    // The same kind of element holding the same handle.
    bool is_equal(const ODBC_ELEMENT& other) const;

protected:
    // Leaf classes call it from their destructors, while their own closing steps still exist;
    // a destructor never throws, so a failure to free is dropped.
    void dispose() noexcept;

    virtual void allocate_handler() = 0;
    virtual void deallocate_handler() = 0;
    virtual void on_attach() = 0;
    virtual void on_close() = 0;
    // Lets allocate_handler put the element under another parent than the one asked for.
    void move_to(ODBC_ELEMENT* parent) { parent_ = parent; }

    SQLHANDLE handler_ = nullptr;
    std::unique_ptr<ODBC_STATUS> status_;

private:
    void add_child(ODBC_ELEMENT* child);
    void remove_child(ODBC_ELEMENT* child);

    ODBC_ELEMENT* parent_ = nullptr;
    std::vector<ODBC_ELEMENT*> children_;
    int no_active_ = 0;
};
