/*
 * Turns a root record and what it refers to into one binary stream. Write puts the header, the
 * library and the root, then drains a queue of deferred writes, each of which may queue more. An
 * object's id comes from a single counter: a reference takes the next id, and the deferred write
 * later puts the object under it. The first object of a class carries the class description, and
 * later ones name that object instead. Deferred writes hold pointers and references into the
 * caller's data, which must stay alive and unchanged until Write returns.
 */
#include <fmt/core.h>

#include <bit>
#include <deque>
#include <map>

#include "net/nrbf/format.h"
#include "net/nrbf/nrbf.h"

namespace tl::nrbf {
namespace {

// The library and the objects share one number space. lastId_ starts at this value, so the first
// object, which is the root, gets id 2.
constexpr int kLibraryId = 1;
constexpr int kNoHeaderId = -1;
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The result ends in two closing brackets, so the prefix has to bring the opening ones.
std::string ListClassName(std::string_view element, std::string_view library) {
    return fmt::format("{}{}, {}]]", kListClassPrefix, element, library);
}

// Built once and then shared, since the name is needed both to declare a member and to look up the
// class of each integer list.
const std::string& IntListClassName() {
    static const std::string name = ListClassName("System.Int32", kSystemLibrary);
    return name;
}

// How a class declares one of its members.
struct Declaration {
    // A view, so the text it points at must outlive the declaration.
    std::string_view name;
    BinaryType type;
    // None for members that are strings or objects of a class; PutClass then writes no primitive
    // type for them.
    PrimitiveType primitive = PrimitiveType::None;
    // Owned, because the names of lists and arrays are put together on the spot. Empty when the
    // type needs no class name, and PutClass then writes none.
    std::string className;
};

// Chooses by the kind of pointer or reference that the member holds and doesn't read the numbers,
// texts or arrays behind it. An absent IntArray is therefore declared like a present one, and
// PutValue marks its absence with ObjectNull.
Declaration Declare(const Member& member) {
    const auto primitive = [&](PrimitiveType type) { return Declaration{member.name, BinaryType::Primitive, type}; };
    const auto object = [&](BinaryType type, std::string className) {
        return Declaration{member.name, type, PrimitiveType::None, std::move(className)};
    };
    return std::visit(
        Overloaded{
            [&](std::uint8_t*) { return primitive(PrimitiveType::Byte); },
            [&](int*) { return primitive(PrimitiveType::Int32); },
            [&](std::uint32_t*) { return primitive(PrimitiveType::UInt32); },
            [&](float*) { return primitive(PrimitiveType::Single); },
            [&](std::string*) { return object(BinaryType::String, {}); },
            [&](std::vector<int>*) { return object(BinaryType::SystemClass, IntListClassName()); },
            [&](IntArray*) {
                // Neither helper fits here: this is an object type that also has to name a
                // primitive type.
                return Declaration{member.name, BinaryType::PrimitiveArray, PrimitiveType::Int32};
            },
            [&](const RecordsRef& records) {
                // A list counts as a system class, with the library spelled out inside its name.
                // An array is a plain Class, for which PutClass adds the library's id after the
                // name.
                return records.isList ? object(BinaryType::SystemClass, ListClassName(records.className, kLibraryName))
                                      : object(BinaryType::Class, fmt::format("{}[]", records.className));
            },
            [&](EmptyReference reference) { return object(BinaryType::Class, std::string(reference.className)); },
        },
        member.value);
}

// Writes breadth first: a member refers to its object by id, and the object follows later in the stream.
class Writer {
public:
    // The root's id is drawn first because the header has to name it. The buffer is moved out at
    // the end, so a Writer serves for one call.
    std::string Write(const RecordRef& root) {
        const int rootId = NextId();
        Put(RecordType::StreamHeader, rootId, kNoHeaderId, kMajorVersion, kMinorVersion);
        Put(RecordType::BinaryLibrary, kLibraryId, kLibraryName);
        PutRecord(rootId, root);
        // The front entry runs while still in the queue. It may append others, which leaves
        // references to a deque's elements valid, whereas popping it first would destroy the
        // function before it runs.
        for (; !pending_.empty(); pending_.pop_front()) pending_.front()();
        Put(RecordType::MessageEnd);
        return std::move(out_);
    }

private:
    int NextId() { return ++lastId_; }

    template <typename PutObject>
    void PutReference(PutObject putObject) {
        const int id = NextId();
        Put(RecordType::MemberReference, id);
        pending_.emplace_back([id, putObject] { putObject(id); });
    }

    // Values carry no names, so they must follow in the order in which the members were declared.
    // Both loops walk the same list for that reason.
    void PutRecord(int id, const RecordRef& record) {
        const std::vector<Member> members = Members::Of(record);
        if (!PutKnownClass(id, record.className)) {
            std::vector<Declaration> declarations;
            declarations.reserve(members.size());
            for (const Member& member : members) declarations.push_back(Declare(member));
            PutClass(RecordType::ClassWithMembersAndTypes, id, record.className, declarations);
            // The library's id closes the description of a class that isn't a system class.
            // PutListClass writes system classes and so leaves it out.
            Put(kLibraryId);
        }
        for (const Member& member : members) PutValue(member.value);
    }

    // The generic case takes the plain numbers, as the cases with an exact type win over it. A
    // text is written in place under its own id, while lists and arrays leave a reference and wait
    // in the queue.
    void PutValue(const Member::Value& value) {
        std::visit(
            Overloaded{
                [&](auto* number) { Put(*number); },
                [&](std::string* text) { Put(RecordType::BinaryObjectString, NextId(), std::string_view(*text)); },
                [&](std::vector<int>* list) { PutReference([this, list](int id) { PutIntList(id, *list); }); },
                [&](IntArray* array) { *array ? PutIntsReference(**array) : Put(RecordType::ObjectNull); },
                [&](const RecordsRef& records) {
                    PutReference([this, records](int id) {
                        records.isList ? PutRecordList(id, records) : PutRecordArray(id, records);
                    });
                },
                [&](EmptyReference) { Put(RecordType::ObjectNull); },
            },
            value);
    }

    void PutIntsReference(const std::vector<int>& values) {
        // Captures the vector by reference, so the integers are read when the queue reaches this
        // entry.
        PutReference([this, &values](int id) {
            Put(RecordType::ArraySinglePrimitive, id, static_cast<int>(values.size()), PrimitiveType::Int32);
            for (const int value : values) Put(value);
        });
    }

    void PutIntList(int id, const std::vector<int>& values) {
        PutListClass(id, IntListClassName(), {"_items", BinaryType::PrimitiveArray, PrimitiveType::Int32});
        PutIntsReference(values);
        PutListSize(static_cast<int>(values.size()));
    }

    void PutRecordList(int id, const RecordsRef& records) {
        PutListClass(id, ListClassName(records.className, kLibraryName),
                     {"_items", BinaryType::Class, PrimitiveType::None, fmt::format("{}[]", records.className)});
        PutReference([this, records](int arrayId) { PutRecordArray(arrayId, records); });
        PutListSize(records.length);
    }

    // The caller must go on with the values of the items, the size and the version, in that order.
    // The declarations matter just for the first list of a class.
    void PutListClass(int id, std::string_view className, const Declaration& items) {
        if (PutKnownClass(id, className)) return;
        PutClass(RecordType::SystemClassWithMembersAndTypes, id, className,
                 {items,
                  {"_size", BinaryType::Primitive, PrimitiveType::Int32},
                  {"_version", BinaryType::Primitive, PrimitiveType::Int32}});
    }

    void PutListSize(int size) {
        constexpr int kVersion = 0;
        Put(size, kVersion);
    }

    // Filled slots must come in ascending order, without duplicates and below the length. With
    // length 6 and slots 1 and 4 filled, the output is one null, a reference, a run of two nulls,
    // a reference and one null.
    void PutRecordArray(int id, const RecordsRef& records) {
        constexpr int kRank = 1;
        Put(RecordType::BinaryArray, id, kSingleDimension, kRank, records.length, BinaryType::Class, records.className,
            kLibraryId);
        int next = 0;
        for (std::size_t i = 0; i < records.nrOfFilled; ++i) {
            const std::pair<int, RecordRef> slot = records.filled(i);
            PutEmptySlots(slot.first - next);
            PutReference([this, record = slot.second](int recordId) { PutRecord(recordId, record); });
            next = slot.first + 1;
        }
        PutEmptySlots(records.length - next);
    }

    // A count of zero writes nothing, as between two neighbouring filled slots.
    void PutEmptySlots(int count) {
        if (count == 1) Put(RecordType::ObjectNull);
        if (count > 1) Put(RecordType::ObjectNullMultiple, count);
    }

    // A class is described with its first object; the later ones point back at that.
    bool PutKnownClass(int id, std::string_view className) {
        const auto known = firstObjectOfClass_.find(className);
        if (known == firstObjectOfClass_.end()) return false;
        Put(RecordType::ClassWithId, id, known->second);
        return true;
    }

    // Goes through the members three times because the format wants the names together, then the
    // types, then the details that some types need. Callers ask PutKnownClass first, so the class
    // is new here.
    void PutClass(RecordType type, int id, std::string_view className, const std::vector<Declaration>& members) {
        firstObjectOfClass_.emplace(className, id);
        Put(type, id, className, static_cast<int>(members.size()));
        for (const Declaration& member : members) Put(member.name);
        for (const Declaration& member : members) Put(member.type);
        for (const Declaration& member : members) {
            if (member.primitive != PrimitiveType::None) Put(member.primitive);
            if (!member.className.empty()) Put(std::string_view(member.className));
            if (member.type == BinaryType::Class) Put(kLibraryId);
        }
    }

    template <typename... Values>
    void Put(Values... values) {
        (PutOne(values), ...);
    }

    template <typename Value>
    void PutOne(Value value) {
        // Values of one byte go out as they are. Others must have exactly four bytes or the
        // bit_cast won't compile, which is why sizes are cast to int before they get here. The
        // lowest byte goes first: 0x01020304 becomes 04 03 02 01.
        if constexpr (sizeof(Value) == 1) {
            out_.push_back(static_cast<char>(value));
        } else {
            const auto bits = std::bit_cast<std::uint32_t>(value);
            for (int shift = 0; shift < 32; shift += 8) out_.push_back(static_cast<char>(bits >> shift));
        }
    }

    // The length goes first, seven bits a byte.
    void PutOne(std::string_view text) {
        std::size_t length = text.size();
        // The high bit says that more bytes follow, lowest seven bits first. A length of 300
        // leaves 0xAC, then 300 >> 7 = 2 ends the loop and is written as 0x02. An empty text is a
        // single zero byte.
        for (; length >= 0x80; length >>= 7) out_.push_back(static_cast<char>(length | 0x80));
        out_.push_back(static_cast<char>(length));
        out_.append(text);
    }

    std::string out_;
    int lastId_ = kLibraryId;
    std::deque<std::function<void()>> pending_;
    // Maps a class name to the id of the object that carried its description. The transparent
    // comparison lets a string_view be looked up without making a string.
    std::map<std::string, int, std::less<>> firstObjectOfClass_;
};

}  // namespace

std::string WriteGraph(const RecordRef& root) {
    return Writer().Write(root);
}

}  // namespace tl::nrbf
