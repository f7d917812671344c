#pragma once

#include "messages/standard_messages.h"
#include "msgproject/message_dsc.h"
#include "msgproject/messages_builder.h"

#include <corerun/corerun.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the forms see of a message project and of the message list. The builder and the list
// hold their items by value, so the forms get adapters of their own: copies made afresh after
// each change. List views keep references to the rows they show until their next update, so
// the adapters and arrays made before the last change stay alive one change longer.

// A project's bytes as the forms show them. Message projects are 8-bit text: each byte is shown
// as the character of its value, U+0001 to U+00FF, so every byte the person keeps comes back as
// it was.
std::string shown_text(std::string_view bytes);

class TypeAdapter : public corerun::Object {
public:
    explicit TypeAdapter(const MESSAGE_TYPE_DSC& type) : name(type.name()) {}

    const std::string name;
};

class MessageAdapter : public corerun::Object {
public:
    MessageAdapter(MESSAGE_DSC message, TypeAdapter* type) : message(std::move(message)), type(type) {}

    const MESSAGE_DSC message;
    // The adapter of the message's type, from the same set; null for a message without one.
    TypeAdapter* const type;
};

// The last two arrays handed out; the form runtime uses an array only within one update.
template <typename E>
class RecentArrays {
public:
    corerun::Array<E>* make(std::vector<E> items) {
        previous_ = std::move(current_);
        current_ = std::make_unique<corerun::Array<E>>(1, std::move(items));
        return current_.get();
    }

private:
    std::unique_ptr<corerun::Array<E>> current_;
    std::unique_ptr<corerun::Array<E>> previous_;
};

// The builder as the forms see it: its messages in name order and its types, 1-based.
class BuilderAdapter : public corerun::Object {
public:
    // `mb` must outlive the adapter.
    explicit BuilderAdapter(const MESSAGES_BUILDER& mb);

    // The builder's messages or types changed: the next request makes new adapters.
    void changed();

    corerun::Array<MessageAdapter*>* messages();
    corerun::Array<TypeAdapter*>* msg_types();

private:
    struct Snapshot {
        std::vector<std::unique_ptr<TypeAdapter>> types;
        std::vector<std::unique_ptr<MessageAdapter>> messages;
        corerun::Array<TypeAdapter*> type_array;
        corerun::Array<MessageAdapter*> message_array;
    };

    Snapshot& current();

    const MESSAGES_BUILDER& mb_;
    std::unique_ptr<Snapshot> current_;
    std::unique_ptr<Snapshot> previous_;
};

// One reported message, its texts copied when the list was read.
class MessageEntryAdapter : public corerun::Object {
public:
    explicit MessageEntryAdapter(const MESSAGE& message) : msg(message.msg()), out(message.out()) {}

    const std::string msg;
    const std::string out;
};

// The message list as the forms see it. reset empties the list through the program, which
// forgets its references to the entries first.
class MessageListAdapter : public corerun::Object {
public:
    // `pm` must outlive the adapter; `reset` empties the list and then calls forget.
    MessageListAdapter(const STANDARD_MESSAGES& pm, std::function<void()> reset);

    corerun::Array<MessageEntryAdapter*>* messages();
    void reset();
    // Frees the entries; called once the list is empty.
    void forget();

private:
    const STANDARD_MESSAGES& pm_;
    std::function<void()> reset_;
    std::vector<std::unique_ptr<MessageEntryAdapter>> entries_;
    RecentArrays<MessageEntryAdapter*> arrays_;
};

// Registers the adapters with corerun, once per process.
void register_project_adapters();
