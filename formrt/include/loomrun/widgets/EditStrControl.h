#pragma once

#include <loomrun/widgets/EditControl.h>

#include <optional>
#include <string>

// An edit of a host string; a text equal to the one last shown or stored is not stored again.
class CLOOMRUN_EditStrControl : public CLOOMRUN_EditControl {
public:
    explicit CLOOMRUN_EditStrControl(JNIEnv* host_table);

    std::unique_ptr<CLOOMRUN_AbstractWidget> Clone(JNIEnv* host_table) const override;
    bool Create(HWND parent, int child_id) override;
    bool UpdateFromHost(CLOOMRUN_AbstractWidget* cause) override;
    void StoreToHost() override;
    const char16_t* GetTypeName() override;

private:
    // None while the host gave no string.
    std::optional<std::u16string> last_text_;
    bool format_lines_ = false;
};
