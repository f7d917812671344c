#pragma once

#include <loomrun/widgets/AbstractWidget.h>

#include <loomstore.h>

#include <memory>
#include <vector>

// One registry entry: a widget type sign and the prototype the registry owns for it.
struct WidgInfo {
    int32_t sign;
    std::unique_ptr<CLOOMRUN_AbstractWidget> prototype;
};

// One prototype per widget type sign; containers clone the prototype of each item they meet.
// Signs above 10000 are forms.
class CWidgetServer {
public:
    explicit CWidgetServer(std::unique_ptr<CLOOMRUN_AbstractWidget> form_prototype);

    CLOOMRUN_AbstractWidget* GetPrototype(int32_t sign) const;
    // False, and the prototype dropped, when the sign has one already.
    bool Register(int32_t sign, std::unique_ptr<CLOOMRUN_AbstractWidget> prototype);

private:
    std::unique_ptr<CLOOMRUN_AbstractWidget> form_prototype_;
    // Sorted by sign, each sign once.
    std::vector<WidgInfo> prototypes_;
};

// The runtime's one registry, made at first use with the form prototype.
CWidgetServer& loomrun_widget_server();

// 0 bitmap, 1 GIF, 2 JPEG, 3 icon, by the name's last extension.
int picture_type_of_file(const char* name);
