#pragma once

#include <loomstore.h>

#include <utility>
#include <vector>

class CLOOMRUN_AbstractWidget;

// One prototype per widget type sign; containers clone the prototype of each item they meet.
// Signs above 10000 are forms.
class CWidgetServer {
public:
    // Takes ownership of the form prototype and of every registered prototype.
    explicit CWidgetServer(CLOOMRUN_AbstractWidget* form_prototype);
    ~CWidgetServer();
    CWidgetServer(const CWidgetServer&) = delete;
    CWidgetServer& operator=(const CWidgetServer&) = delete;

    CLOOMRUN_AbstractWidget* GetPrototype(int32_t sign) const;
    // False, and the prototype deleted, when the sign has one already.
    bool Register(int32_t sign, CLOOMRUN_AbstractWidget* prototype);

private:
    CLOOMRUN_AbstractWidget* form_prototype_;
    // Sorted by sign, each sign once.
    std::vector<std::pair<int32_t, CLOOMRUN_AbstractWidget*>> prototypes_;
};

// The runtime's one registry, made at first use with the form prototype.
CWidgetServer& loomrun_widget_server();

// 0 bitmap, 1 GIF, 2 JPEG, 3 icon, by the name's last extension.
int picture_type_of_file(const char* name);
