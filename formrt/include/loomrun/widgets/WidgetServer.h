#pragma once

#include <loomrun/widgets/AbstractWidget.h>

#include <loomstore.h>

#include <memory>
#include <utility>
#include <vector>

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
    std::vector<std::pair<int32_t, std::unique_ptr<CLOOMRUN_AbstractWidget>>> prototypes_;
};

// The runtime's one registry, made at first use with the form prototype.
CWidgetServer& loomrun_widget_server();

// 0 bitmap, 1 GIF, 2 JPEG, 3 icon, by the name's last extension.
int picture_type_of_file(const char* name);
