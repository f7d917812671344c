#pragma once

#include <loomrun/forms/WidgetsPanel.h>
#include <loomrun/widgets/StaticControl.h>

#include <memory>
#include <vector>

// Shows one of several forms at a time as its pages, each a widget panel. The pages are made
// when the container reads its properties, leaving out those whose visibility condition is
// false then; a page's window is made on its first selection and afterwards only shown and
// hidden. The selected index (0-based) may be bound to the host.
class CLOOMRUN_FormsContainerControl : public CLOOMRUN_StaticControl {
public:
    using CLOOMRUN_StaticControl::CLOOMRUN_StaticControl;

    // Lets the derived control show a selection made by the host.
    virtual void ShowPageSelection(int index);
    // An index outside the pages hides the shown page and changes nothing else.
    void SelectPage(int index);

    bool ReadProperties() override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    bool UpdateForObject(jobject object, bool force) override;
    void SetHostObject(HostObject object) override;
    int IndexOfChild(CLOOMRUN_AbstractWidget* child) override;

    int page_count() const { return static_cast<int>(pages_.size()); }
    CLOOMRUN_WidgetsPanel* page(int index) const { return pages_[static_cast<std::size_t>(index)].get(); }
    // -1 while no page is shown.
    int current_page() const { return current_; }

protected:
    ItemHandle selection_binding_ = nullptr;
    // Where the pages stand in the container's window.
    int page_x_ = 0;
    int page_y_ = 0;

private:
    void AddPage(ItemHandle page_item);
    CLOOMRUN_WidgetsPanel* CurrentPage() const;

    std::vector<std::unique_ptr<CLOOMRUN_WidgetsPanel>> pages_;
    int current_ = -1;
};
