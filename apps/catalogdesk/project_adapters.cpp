#include "project_adapters.h"

#include "text/utf.h"

#include <utility>

std::string shown_text(std::string_view bytes) {
    return text::latin1_to_utf8(bytes);
}

BuilderAdapter::BuilderAdapter(const MESSAGES_BUILDER& mb) : mb_(mb) {}

void BuilderAdapter::changed() {
    if (current_) previous_ = std::move(current_);
}

corerun::Array<MessageAdapter*>* BuilderAdapter::messages() {
    return &current().message_array;
}

corerun::Array<TypeAdapter*>* BuilderAdapter::msg_types() {
    return &current().type_array;
}

BuilderAdapter::Snapshot& BuilderAdapter::current() {
    if (current_) return *current_;
    auto made = std::make_unique<Snapshot>();
    for (const auto& type : mb_.msg_types()) {
        made->types.push_back(std::make_unique<TypeAdapter>(*type));
        made->type_array.items().push_back(made->types.back().get());
    }
    for (const auto& message : mb_.messages()) {
        TypeAdapter* type = nullptr;
        if (message.type() != nullptr) {
            const int number = mb_.type_number(*message.type());
            if (number > 0) type = made->types[static_cast<std::size_t>(number - 1)].get();
        }
        made->messages.push_back(std::make_unique<MessageAdapter>(message, type));
        made->message_array.items().push_back(made->messages.back().get());
    }
    current_ = std::move(made);
    return *current_;
}

MessageListAdapter::MessageListAdapter(const STANDARD_MESSAGES& pm, std::function<void()> reset)
    : pm_(pm), reset_(std::move(reset)) {}

corerun::Array<MessageEntryAdapter*>* MessageListAdapter::messages() {
    // The list only grows between resets, so the entries made before stay as they are.
    const auto& held = pm_.messages();
    for (std::size_t n = entries_.size(); n < held.size(); ++n) entries_.push_back(std::make_unique<MessageEntryAdapter>(*held[n]));
    std::vector<MessageEntryAdapter*> items;
    for (const auto& entry : entries_) items.push_back(entry.get());
    return arrays_.make(std::move(items));
}

void MessageListAdapter::reset() {
    reset_();
}

void MessageListAdapter::forget() {
    arrays_ = {};
    entries_.clear();
}

void register_project_adapters() {
    static const bool registered = [] {
        corerun::define<TypeAdapter>("MESSAGE_TYPE_DSC").attribute("name", [](const TypeAdapter& type) { return type.name; });
        corerun::define<MessageAdapter>("MESSAGE_DSC")
            .attribute("code", [](const MessageAdapter& m) { return shown_text(m.message.code()); })
            .attribute("name", [](const MessageAdapter& m) { return shown_text(m.message.name()); })
            .attribute("type", [](const MessageAdapter& m) { return m.type; })
            .attribute("text", [](const MessageAdapter& m) { return shown_text(m.message.text()); })
            .attribute("editable_text", [](const MessageAdapter& m) { return shown_text(m.message.editable_text()); });
        corerun::define<BuilderAdapter>("MESSAGES_BUILDER")
            .attribute("messages", [](BuilderAdapter& mb) { return mb.messages(); })
            .attribute("msg_types", [](BuilderAdapter& mb) { return mb.msg_types(); });
        corerun::define<MessageEntryAdapter>("MESSAGE")
            .attribute("msg", [](const MessageEntryAdapter& entry) { return entry.msg; })
            .attribute("out", [](const MessageEntryAdapter& entry) { return entry.out; });
        corerun::define<MessageListAdapter>("STANDARD_MESSAGES")
            .attribute("messages", [](MessageListAdapter& pm) { return pm.messages(); })
            .routine("reset", &MessageListAdapter::reset);
        return true;
    }();
    (void)registered;
}
