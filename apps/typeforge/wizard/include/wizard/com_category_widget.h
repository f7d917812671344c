#pragma once

#include "wizard/ews_widget.h"

#include "model/ews_coclass.h"

#include <cstdint>
#include <memory>
#include <string>

class EWS_PROJECT;

// The category of a COM server's coclass: a page of the wizard (form 1) and the dialog of the
// implemented-coclasses page's "&Add..." (form 2).
class COM_CATEGORY_WIDGET : public WISE_WIDGET {
public:
    static constexpr auto ews_cat_non_aggregated = static_cast<std::int32_t>(CoclassCategory::non_aggregated);
    static constexpr auto ews_cat_aggregated = static_cast<std::int32_t>(CoclassCategory::aggregated);
    static constexpr auto ews_cat_dispatch = static_cast<std::int32_t>(CoclassCategory::dispatch);
    static constexpr auto ews_cat_connect = static_cast<std::int32_t>(CoclassCategory::connect);
    static constexpr auto ews_cat_control = static_cast<std::int32_t>(CoclassCategory::control);

    // Without a parent page, back leads to a new root page.
    COM_CATEGORY_WIDGET(EWS_SERVER& server, EWS_PROJECT& project, WISE_WIDGET* parent_page);

    // Keeps the root's first coclass when it is of the chosen category, else puts a new one in
    // its place; the coclass's wizard page.
    WISE_WIDGET* child() override;
    WISE_WIDGET* parent() override;
    void help() override;
    std::string form_name() const;

    static std::int32_t get_category(const EWS_COCLASS& coclass);
    // A new coclass of the chosen category, named uniquely in the project's root cluster.
    std::shared_ptr<EWS_COCLASS> new_coclass() const;

    std::int32_t category = ews_cat_non_aggregated;
    EWS_PROJECT& prj;

private:
    WISE_WIDGET* parent_page_;
};
