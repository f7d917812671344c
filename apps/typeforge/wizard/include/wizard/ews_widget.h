#pragma once

#include <formhost/displayable.h>

#include <optional>
#include <string>

class EWS_SERVER;

// A page or dialog of the wizard: it holds the run's services and opens its help document.
class EWS_WIDGET : public DISPLAYABLE {
public:
    // `server` must outlive the widget.
    explicit EWS_WIDGET(EWS_SERVER& server) : srv_(server) {}

    virtual void help() = 0;
    // Closes the form accepted; pages that store something on acceptance do it here first.
    virtual void accept() { DISPLAYABLE::accept(); }
    virtual bool is_valid() { return true; }

    // Shows the form modally; true when the user accepted it.
    bool shown(int form_number);

protected:
    EWS_SERVER& srv() const { return srv_; }
    void run_help(const char* document) const;
    // The folder browser owned by the widget's window, starting at the current folder; the
    // chosen file-system folder, or nothing.
    std::optional<std::string> browse_folder();

private:
    EWS_SERVER& srv_;
};

// A wizard page: Next closes it accepted and opens its child, Back closes it and opens its
// parent. Pages are made by their neighbours and live until the run ends.
class WISE_WIDGET : public EWS_WIDGET {
public:
    using EWS_WIDGET::EWS_WIDGET;

    virtual WISE_WIDGET* child() { return nullptr; }
    virtual WISE_WIDGET* parent() { return nullptr; }
    virtual void next();
    void back();
    virtual bool has_parent() { return parent() != nullptr; }
};
