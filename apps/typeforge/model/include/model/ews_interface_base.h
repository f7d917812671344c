#pragma once

#include "model/ews_class_base.h"
#include "model/xlnk_guid.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

class EWS_TMPL_SERVER;
class EWS_INTERFACE_BASE;

using InterfaceRef = std::shared_ptr<EWS_INTERFACE_BASE>;
// Sorted by upper-cased name, each interface once.
using SortedInterfaces = std::vector<InterfaceRef>;

// Inserts at the sorted place unless an interface of that name is there.
void insert_sorted(SortedInterfaces& interfaces, InterfaceRef interface);

// A COM interface, registered by its IID.
class EWS_INTERFACE_BASE : public virtual EWS_CLASS_BASE {
public:
    virtual GUID iid() const = 0;
    // The COM methods; none for a library interface.
    virtual const std::vector<FeatureRef>& methods() const = 0;
    // The interface this one extends, or null.
    virtual InterfaceRef implemented_interface() const = 0;

    // The routines a coclass writes to implement the methods.
    std::string to_implement(EWS_TMPL_SERVER& tmpl) const;
    // This interface and the chain of those it extends.
    SortedInterfaces all_implemented_interfaces() const;

    // The COM name: the class name without "XLNK_".
    virtual std::string int_name() const;
    // The two registry lines of the interface, each ended by CR LF.
    std::string reg_text() const;
    // The IID as forms show it: one object, refreshed on each call.
    XLNK_GUID& iid_guid() const;

private:
    mutable XLNK_GUID iid_shown_;
};
