#pragma once

namespace loomstore {

class CAbstrFile;
class stobject;

// One item as the body of a container that holds only it: what clients exchange.
void WriteSingleItem(CAbstrFile& stream, const stobject& item);
// The item read, without owner; null when the record holds no item. Throws on a bad record.
stobject* ReadSingleItem(CAbstrFile& stream);

}  // namespace loomstore
