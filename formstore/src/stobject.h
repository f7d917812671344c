#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "item_pool.h"

namespace loomstore {

class CAbstrFile;
class CReaderTextFormFile;
class CWriterTextFormFile;
class XmlSection;
class XmlStreamWriter;
class compound_stobject;
class mexception;

// Value kinds of items, as stored in every format.
enum ItemKind : int32_t {
    KindOrdered = 1,
    KindSorted = 2,
    KindInteger = 10,
    KindString = 11,
    KindBoolean = 12,
    KindCharacter = 13,
    KindDouble = 14,
};

// Signs the store itself gives a meaning.
enum StoreSign : int32_t {
    SignFormRoot = 0,
    SignColour = 76,
    SignAnchor = 150,
    SignReference = 151,
    SignCompanion = 152,
    SignExpansionMarker = 153,
    FirstFormSign = 10001,
};

// One node of a form base's property tree: a container or a value, keyed in its container by
// its sign and carrying its value kind as a tag that never changes.
class stobject {
public:
    explicit stobject(int32_t tag) : tag(static_cast<int16_t>(tag)) {}
    virtual ~stobject();
    stobject(const stobject&) = delete;
    stobject& operator=(const stobject&) = delete;

    // An item lives in the pool of the base a reader made it for (new (pool) Item), or on the
    // heap; delete gives it back either way. The placement form gives back an item whose
    // constructor failed.
    static void* operator new(std::size_t size) { return ItemPool::Allocate(nullptr, size); }
    static void* operator new(std::size_t size, ItemPool* pool) { return ItemPool::Allocate(pool, size); }
    static void operator delete(void* item, std::size_t size) { ItemPool::Release(item, size); }
    static void operator delete(void* item, ItemPool*) { ItemPool::Release(item, 0); }

    // A deep copy without owner, on the heap.
    stobject* Clone() const { return CloneIn(nullptr); }
    // A deep copy without owner, in the pool (none: the heap).
    virtual stobject* CloneIn(ItemPool* pool) const = 0;
    // Reads the item's body; what it makes (children, texts) goes into the pool.
    virtual void ReadBinary(CAbstrFile& stream, int32_t version, ItemPool* pool) = 0;
    virtual void WriteBinary(CAbstrFile& stream) const = 0;
    // Reads the item's content from its element; version is the file's version word.
    virtual void ReadXml(const XmlSection& element, int32_t version, ItemPool* pool) = 0;
    // Writes the item's element, named by its kind, into the element the writer started last.
    void WriteXml(XmlStreamWriter& writer) const;
    // Writes "tag" (the kind) and "type" (the sign) on the element the writer started last,
    // and the item's content into it: an element per child, or a "value" element.
    virtual void WriteXmlContent(XmlStreamWriter& writer) const = 0;
    // Reads the item's value, or a container's item lines, from the item line the reader
    // read last; version is the file's version word.
    virtual void ReadText(CReaderTextFormFile& reader, int32_t version) = 0;
    // Writes the item's lines: its title with its value, or a container's title, children and
    // end line.
    virtual void WriteText(CWriterTextFormFile& writer) const = 0;

    compound_stobject* Owner() const { return owner; }
    int32_t Sign() const { return sign; }
    int32_t Tag() const { return tag; }
    bool IsContainer() const { return tag == KindOrdered || tag == KindSorted; }

    // Only for an item that no container holds: a container keeps its own order by sign.
    void SetSign(int32_t new_sign) { sign = new_sign; }

    // Whether the exports handed out a handle for the item; the handle dies with the item.
    bool HasHandle() const { return has_handle; }
    void SetHasHandle() { has_handle = true; }

protected:
    // The "tag" and "type" attributes with which every item's content starts.
    void WriteXmlHead(XmlStreamWriter& writer) const;

private:
    friend class compound_stobject;

    compound_stobject* owner = nullptr;
    int32_t sign = 0;
    // Kinds fit in 16 bits, which leaves room for the flag in the item's head.
    const int16_t tag;
    bool has_handle = false;
};

// A container of items; positions count from 1 and 0 means none, or after the last.
class compound_stobject : public stobject {
public:
    using stobject::stobject;

    virtual void AddChild(stobject* child) = 0;
    virtual void DeleteChild(stobject* child) = 0;
    virtual int32_t Count() const = 0;
    bool HasChild(int32_t sign) const { return ChildBySign(sign) != nullptr; }
    virtual stobject* ChildBySign(int32_t sign) const = 0;
    stobject* SubItem(const int32_t* signs, int32_t depth) const { return WalkPath(signs, depth, 1); }
    virtual bool SetChildSign(stobject* child, int32_t sign) = 0;
    int32_t FirstPosition() const { return Count() > 0 ? 1 : 0; }
    // After 0 comes the first position; no position comes after the last, nor after a negative one.
    int32_t NextPosition(int32_t position) const { return position >= 0 && position < Count() ? position + 1 : 0; }
    virtual stobject* ItemAt(int32_t position) const = 0;
    virtual int32_t PositionOf(const stobject* child) const = 0;
    stobject* WalkPath(const int32_t* signs, int32_t depth, int32_t index) const;

    // One item per child element, whatever its name, the kind taken from "tag" and the sign
    // from "type"; other nodes are skipped. Anchors and references read are registered with the
    // current base. A container nesting too deep throws as check_nesting does.
    void ReadXml(const XmlSection& element, int32_t version, ItemPool* pool) override;
    void WriteXmlContent(XmlStreamWriter& writer) const override;
    void ReadText(CReaderTextFormFile& reader, int32_t version) override;
    void WriteText(CWriterTextFormFile& writer) const override;

protected:
    static void Adopt(stobject* child, compound_stobject* owner) { child->owner = owner; }
    static void SetSignOf(stobject* child, int32_t sign) { child->sign = sign; }
    // An empty container of this kind and sign, in the pool (none: the heap).
    virtual compound_stobject* EmptyCopyIn(ItemPool* pool) const = 0;
    // Destroys the value children at once and hands the containers among them over; holds no
    // child afterwards.
    virtual void DropChildren(std::vector<compound_stobject*>& containers) = 0;
    template <class Children>
    static void DropChildrenOf(Children& children, std::vector<compound_stobject*>& containers) {
        for (stobject* child : children) {
            if (child->IsContainer())
                containers.push_back(static_cast<compound_stobject*>(child));
            else
                delete child;
        }
        children.Clear();
    }
    // Copying and destroying a tree keep their own stack of the containers still to do, so that
    // however deep a tree nests, the machine's stack does not grow with it.
    stobject* CloneTree(ItemPool* pool) const;
    // For the destructors of the containers.
    void DestroyChildren();
    // The count and then each child, as the binary format lays them down.
    static void WriteChildrenBinary(CAbstrFile& stream, int32_t count, stobject* const* first,
                                    stobject* const* last);
};

// The failure of a reader that meets a second child of one sign in a sorted container.
mexception repeated_sign(int32_t sign);

}  // namespace loomstore
