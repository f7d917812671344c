/*
 * Turns the class name found in a block into a new, empty object of that class, which the block
 * reader then fills through its fields method. The table is built on the first lookup and does not
 * change after that. A class with no entry here can still be written, but reading its block fails
 * as an unknown class.
 */
#include "qnapi/block_format.h"
#include "qnapi/commands.h"
#include "qnapi/descriptors.h"
#include "qnapi/xlnk_guid.h"

#include <unordered_map>

namespace qnapi {
namespace {

using Factory = std::shared_ptr<BlockObject> (*)();

template <class T>
std::pair<const std::string_view, Factory> entry() {
    return {T::block_name, [] { return std::shared_ptr<BlockObject>(std::make_shared<T>()); }};
}

// Every class that a block may carry.
const std::unordered_map<std::string_view, Factory>& factories() {
    // The keys are views that own no text; they stay valid because each block_name points at a
    // string literal.
    static const std::unordered_map<std::string_view, Factory> known{
        entry<CMD_QNAPI_LOAD_REPOSITORY>(), entry<CMD_QNAPI_LOAD_PROJECT>(), entry<CMD_QNAPI_LOAD_LIBRARY>(),
        entry<CMD_QNAPI_LOAD_CLUSTER>(),    entry<CMD_QNAPI_LOAD_CLASS>(),   entry<CMD_QNAPI_LOAD_FEATURE>(),
        entry<CMD_QNAPI_CLOSE_CLUSTER>(),   entry<CMD_QNAPI_CLOSE_PROJECT>(), entry<CMD_GET_CLASS_CLSID>(),
        entry<CMD_GET_CLASS_IID>(),         entry<CMD_GET_CLASS_PROGID>(),   entry<CMD_GET_CLASS_FLAT_FORM>(),
        entry<CMD_GET_FEATURE_SHORT>(),     entry<CMD_TYPE_IS_CONFORM>(),    entry<CMD_TYPE_TO_CLASS_TYPE>(),
        entry<QNAPI_CLUSTER_DSC>(),         entry<QNAPI_FULL_CLUSTER_DSC>(), entry<QNAPI_TYPE_DSC>(),
        entry<QNAPI_CLASS_DSC>(),           entry<QNAPI_FEATURE_DSC>(),      entry<QNAPI_PROJECT_DSC>(),
        entry<QNAPI_LIBRARY_DSC>(),         entry<QNAPI_FULL_CLASS_DSC>(),   entry<QNAPI_PARENT_DSC>(),
        entry<QNAPI_RENAME_DSC>(),          entry<QNAPI_EXPORT_DSC>(),       entry<QNAPI_FORMAL_GENERIC_DSC>(),
        entry<QNAPI_FULL_FEATURE_DSC>(),    entry<QNAPI_ENTITY_DSC>(),       entry<QNAPI_MESSAGE_DSC>(),
        entry<XLNK_GUID>(),
    };
    return known;
}

}  // namespace

std::shared_ptr<BlockObject> make_block_object(std::string_view class_name) {
    const auto found = factories().find(class_name);
    // Null, not an exception, marks an unknown name; the reader turns it into a BlockError with
    // the position.
    return found == factories().end() ? nullptr : found->second();
}

}  // namespace qnapi
