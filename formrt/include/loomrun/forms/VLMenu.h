#pragma once

#include <loomrun/PropertyServer.h>
#include <loomrun/string_conversions.h>

#include <jni.h>
#include <windows.h>

class CLOOMRUN_Form;

// A form's menu bar, built from its menu item (52): captions, enabled states and check marks
// follow the host object; a chosen entry runs its actions. Command entries are numbered from
// 5000 in a depth-first walk in position order; hidden entries and what lies below them are
// skipped, an entry with a sub-list is not numbered. An entry with an empty sub-list is a
// command entry everywhere.
class CVLMenu : public PropertyServer {
public:
    CVLMenu(JNIEnv* host_table, ItemHandle menu_item, CLOOMRUN_Form* form);
    virtual ~CVLMenu();
    CVLMenu(const CVLMenu&) = delete;
    CVLMenu& operator=(const CVLMenu&) = delete;

    // Null when the menu item has no entries.
    HMENU menu_bar() const { return menu_bar_; }
    // The place of "&Window" among the shown entries of its list; 0 without one.
    int window_position() const { return window_position_; }

    void Refresh();
    // False for ids that are no menu commands.
    bool Execute(UINT command);
    // The entry of the command, or null.
    ItemHandle Find(UINT command) const;

private:
    void Fill(HMENU menu, ItemHandle list);
    void Walk(HMENU menu, ItemHandle list);
    bool Condition(ItemHandle list, bool default_value);
    // A new text that the caller frees.
    WideText Caption(ItemHandle entry);
    bool IsHidden(ItemHandle entry) const;
    // The entry's flags; an entry without them, which IsHidden reports, is a plain string entry.
    UINT Flags(ItemHandle entry) const;
    // The sub-list when it has entries, else null.
    ItemHandle OpenSubList(ItemHandle entry) const;
    ItemHandle FindIn(ItemHandle list, int& ordinal) const;

    HMENU menu_bar_ = nullptr;
    ItemHandle menu_item_;
    CLOOMRUN_Form* form_;
    int window_position_ = 0;
    UINT next_command_ = 5000;
    JNIEnv* host_table_;
};
