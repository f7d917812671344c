#include "single_item_record.h"

#include "CAbstrFile.h"
#include "ordered_stobjects.h"

namespace loomstore {

namespace {
// Records carry no version word of their own; they are read as the revision written today.
constexpr int32_t record_version = 30;
}  // namespace

void WriteSingleItem(CAbstrFile& stream, const stobject& item) {
    stream.WriteInt(1);
    stream.WriteByteFlag(item.Tag());
    stream.WriteInt(item.Sign());
    item.WriteBinary(stream);
}

stobject* ReadSingleItem(CAbstrFile& stream) {
    ordered_stobjects holder;
    holder.ReadBinary(stream, record_version, nullptr);
    stobject* first = holder.ItemAt(1);
    if (first) holder.ReleaseChild(first);
    return first;
}

}  // namespace loomstore
