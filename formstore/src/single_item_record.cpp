#include "single_item_record.h"

#include <string>

#include "CAbstrFile.h"
#include "failures.h"
#include "item_nesting.h"
#include "ordered_stobjects.h"

namespace loomstore {

namespace {

// Records carry no version word of their own; they are read as the revision written today.
constexpr int32_t record_version = 30;

// Where a record is written whole before it goes to its stream.
class RecordBytes : public CAbstrFile {
public:
    void Read(void*, std::size_t) override { throw file_exception(file_exception::Read, 0); }
    void Write(const void* buffer, std::size_t size) override { bytes.append(static_cast<const char*>(buffer), size); }
    void Seek(int64_t) override { throw file_exception(file_exception::ShortRead, 0); }
    bool IsEof() override { return true; }
    int64_t Remaining() override { return 0; }

    std::string bytes;
};

}  // namespace

// A record that cannot be read back, nesting too deep, leaves the stream as it was.
void WriteSingleItem(CAbstrFile& stream, const stobject& item) {
    RecordBytes record;
    {
        const NestingGuard holder;
        record.WriteInt(1);
        record.WriteByteFlag(item.Tag());
        record.WriteInt(item.Sign());
        item.WriteBinary(record);
    }
    stream.WriteBytes(record.bytes.data(), record.bytes.size());
}

stobject* ReadSingleItem(CAbstrFile& stream) {
    ordered_stobjects holder;
    holder.ReadBinary(stream, record_version, nullptr);
    stobject* first = holder.ItemAt(1);
    if (first) holder.ReleaseChild(first);
    return first;
}

}  // namespace loomstore
