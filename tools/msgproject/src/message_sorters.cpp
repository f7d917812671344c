#include "msgproject/message_sorters.h"

// std::string compares its characters as unsigned values, which is the order of character codes.

int ARRAY_SORTER_MESSAGES_BY_CODE::compare(const MESSAGE_DSC& a, const MESSAGE_DSC& b) const {
    return a.code().compare(b.code());
}

int ARRAY_SORTER_MESSAGES_BY_NAME::compare(const MESSAGE_DSC& a, const MESSAGE_DSC& b) const {
    return a.name().compare(b.name());
}

int ARRAY_SORTER_MESSAGES_BY_TEXT::compare(const MESSAGE_DSC& a, const MESSAGE_DSC& b) const {
    return a.text().compare(b.text());
}

int ARRAY_SORTER_MESSAGES_BY_TYPE::compare(const MESSAGE_DSC& a, const MESSAGE_DSC& b) const {
    static const std::string no_type;
    return (a.type() ? a.type()->name() : no_type).compare(b.type() ? b.type()->name() : no_type);
}
