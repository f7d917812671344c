#pragma once

#include "qnapi/block_format.h"
#include "qnapi/commands.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Every class a block carries.
inline const std::vector<std::string>& block_class_names() {
    static const std::vector<std::string> names{
        "CMD_QNAPI_LOAD_REPOSITORY", "CMD_QNAPI_LOAD_PROJECT", "CMD_QNAPI_LOAD_LIBRARY", "CMD_QNAPI_LOAD_CLUSTER",
        "CMD_QNAPI_LOAD_CLASS", "CMD_QNAPI_LOAD_FEATURE", "CMD_QNAPI_CLOSE_CLUSTER", "CMD_QNAPI_CLOSE_PROJECT",
        "CMD_GET_CLASS_CLSID", "CMD_GET_CLASS_IID", "CMD_GET_CLASS_PROGID", "CMD_GET_CLASS_FLAT_FORM",
        "CMD_GET_FEATURE_SHORT", "CMD_TYPE_IS_CONFORM", "CMD_TYPE_TO_CLASS_TYPE", "QNAPI_CLUSTER_DSC",
        "QNAPI_FULL_CLUSTER_DSC", "QNAPI_TYPE_DSC", "QNAPI_CLASS_DSC", "QNAPI_FEATURE_DSC", "QNAPI_PROJECT_DSC",
        "QNAPI_LIBRARY_DSC", "QNAPI_FULL_CLASS_DSC", "QNAPI_PARENT_DSC", "QNAPI_RENAME_DSC", "QNAPI_EXPORT_DSC",
        "QNAPI_FORMAL_GENERIC_DSC", "QNAPI_FULL_FEATURE_DSC", "QNAPI_ENTITY_DSC", "QNAPI_MESSAGE_DSC", "XLNK_GUID",
    };
    return names;
}

// Fills every field of an object, and of everything it reaches, with values that differ from
// field to field: texts hold non-ASCII letters, each array gets `array_count` items, and an
// object field takes the first class that fits, made once, so objects are shared wherever a
// class comes back.
class SampleFiller final : public qnapi::FieldVisitor {
public:
    explicit SampleFiller(std::size_t array_count) : array_count_(array_count) {}

    std::shared_ptr<qnapi::BlockObject> make(const std::string& class_name) {
        if (class_name == "XLNK_GUID")
            return std::make_shared<XLNK_GUID>(0x89ABCDEF, 0xFEDC, 0x0123, std::array<std::uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 255});
        auto object = qnapi::make_block_object(class_name);
        object->fields(*this);
        return object;
    }

    void integer(std::int32_t& value) override { value = -1000 - next_++; }
    void boolean(bool& value) override { value = next_++ % 2 == 0; }
    void byte(std::uint8_t& value) override { value = static_cast<std::uint8_t>(200 + next_++ % 50); }
    void text(Text& value) override { value = "Zähler №" + std::to_string(next_++); }
    // Classes are tried from a turning start, so a type field gets types and classes in turn.
    void object(qnapi::ObjectSlot& slot) override {
        const auto& names = block_class_names();
        const std::size_t start = turn_++;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string& name = names[(start + i) % names.size()];
            if (!slot.set(qnapi::make_block_object(name))) continue;
            auto& made = made_[name];
            if (!made) made = make(name);
            slot.set(made);
            return;
        }
    }
    void array(qnapi::ArraySlot& slot) override {
        auto array = slot.make();
        array->lower = static_cast<std::int32_t>(next_++ % 3) - 1;
        array->resize(array_count_);
        for (std::size_t i = 0; i < array_count_; ++i) array->item_field(i, *this);
        slot.set(array);
    }

private:
    std::size_t array_count_;
    std::int32_t next_ = 0;
    std::size_t turn_ = 0;
    std::map<std::string, std::shared_ptr<qnapi::BlockObject>> made_;
};
