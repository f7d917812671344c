/*
 * Finds the title a widget shows and refreshes it on its window. The first GetTitle call reads two
 * property chains and keeps them in the object; a text found through the resource key goes before
 * the plain title, and an empty string stands for no title. UpdateTitle works on the chains
 * GetTitle has stored, so GetTitle has to run first for an update to have an effect.
 */
#include "loomrun/widgets/AbstractWidget.h"

#include "loomrun/binding.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

namespace {

bool has_text(const char16_t* text) { return text != nullptr && *text != u'\0'; }

}  // namespace

const char16_t* CLOOMRUN_AbstractWidget::GetTitle() {
    if (!title_chains_read_) {
        title_chains_read_ = true;
        ItemHandle dynamic_title = GetProp(dynamic_item_, VL_DYNAMIC_TITLE);
        title_chain_ = GetProp(PreferDynamic(GetProp(widget_item_, VL_PROPERTIES, VL_COMMON, VL_TITLE), dynamic_title),
                               VL_NEXT);
        resource_title_chain_ =
            GetProp(SelectProp(GetProp(widget_item_, VL_PROPERTIES, VL_COMMON), dynamic_item_, VL_RESOURCE_TITLE,
                               VL_DYNAMIC_RESOURCE_TITLE),
                    VL_NEXT);
    }
    const char16_t* title = nullptr;
    if (host_object_ != nullptr) {
        if (resource_title_chain_ != nullptr) {
            const char16_t* key = loomrun_get_string(host_table_, host_object_, resource_title_chain_);
            // A failed read of the key is dropped without a report, since the plain title below
            // can still serve.
            loomrun_clear_exception();
            if (has_text(key)) {
                title = loomrun_get_resource_string(host_table_, host_object_, key);
                check_widget_exception(this, window_class_, u"Exception (get resource title - Title)");
            } else {
                const bool literal = loomrun_is_literal(resource_title_chain_);
                check_widget_exception(this, window_class_, u"Exception (get title - literal resource)");
                // A literal key without text stays without text, so its chain is dropped: later
                // calls go straight to the plain title, and UpdateTitle then counts a literal
                // title as fixed.
                if (literal) resource_title_chain_ = nullptr;
            }
        }
        if (!has_text(title) && title_chain_ != nullptr) {
            title = loomrun_get_string(host_table_, host_object_, title_chain_);
            check_widget_exception(this, window_class_, u"Exception (get simple title - Title)");
        }
    } else if (title_chain_ != nullptr && loomrun_is_literal(title_chain_)) {
        // Without a host object a bound title has nothing to be read from, so just a literal one
        // gets here.
        title = loomrun_get_string(host_table_, nullptr, title_chain_);
        check_widget_exception(this, window_class_, u"Exception (get literal title - Title)");
    }
    return title != nullptr ? title : u"";
}

// A literal title without a resource key is shown once, at creation.
void CLOOMRUN_AbstractWidget::UpdateTitle() {
    if (title_chain_ == nullptr || host_object_ == nullptr) return;
    const bool literal = loomrun_is_literal(title_chain_);
    check_widget_exception(this, window_class_, u"Exception (update title - literal)");
    if (!literal || resource_title_chain_ != nullptr) SetWindowTextW(window_, GetTitle());
}
