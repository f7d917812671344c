#pragma once

#include "msgproject/array_sorter.h"
#include "msgproject/message_dsc.h"

// The orders in which message lists are shown; each compares by character codes.

class ARRAY_SORTER_MESSAGES_BY_CODE : public ARRAY_SORTER<MESSAGE_DSC> {
public:
    int compare(const MESSAGE_DSC& a, const MESSAGE_DSC& b) const override;
};

class ARRAY_SORTER_MESSAGES_BY_NAME : public ARRAY_SORTER<MESSAGE_DSC> {
public:
    int compare(const MESSAGE_DSC& a, const MESSAGE_DSC& b) const override;
};

// By the escaped texts, as the project file holds them.
class ARRAY_SORTER_MESSAGES_BY_TEXT : public ARRAY_SORTER<MESSAGE_DSC> {
public:
    int compare(const MESSAGE_DSC& a, const MESSAGE_DSC& b) const override;
};

// By type name; a message without a type goes first.
class ARRAY_SORTER_MESSAGES_BY_TYPE : public ARRAY_SORTER<MESSAGE_DSC> {
public:
    int compare(const MESSAGE_DSC& a, const MESSAGE_DSC& b) const override;
};
