/*
 * Parses a whole object stream in the constructor, keeping the objects by id and the class layouts
 * by the id of the object that first described them. Each parsing step consumes its bytes in the
 * order of the format and gives back an object's id, so a parent holds ids and not the objects
 * themselves. References are not followed here, which lets them point forward; Find looks them up
 * once parsing is over. Memory is charged against a budget set by the stream's size. The first
 * failure is kept, and from then on nothing more is taken or stored.
 */
#include "net/nrbf/stream.h"

#include <algorithm>
#include <utility>

namespace tl::nrbf {
namespace {

// Writers put objects side by side; only a hostile file nests them deeply.
constexpr int kMaxDepth = 16;

// The memory that the objects of a stream may take, for each of its bytes and at least. A real save takes less than
// three bytes for each of its own, a replay far less; junk of the smallest objects would take twenty.
constexpr std::size_t kMemoryPerByte = 8;
// This floor decides for streams below 8 KiB, as 8192 * 8 is 65536.
constexpr std::size_t kLeastMemory = 64 << 10;

// What a std::map adds to each entry: three links and a colour.
constexpr std::size_t kTreeNodeLinks = 4 * sizeof(void*);

}  // namespace

// After the first failure every Take yields zeros, so the steps need only stop their loops.
Stream::Stream(std::string_view bytes) : rest_(bytes), budget_(std::max(kLeastMemory, bytes.size() * kMemoryPerByte)) {
    const bool hasHeader = static_cast<RecordType>(TakeByte()) == RecordType::StreamHeader;
    rootId_ = TakeInt();
    // Taken only to get past it; its value plays no part.
    TakeInt();
    const int major = TakeInt();
    const int minor = TakeInt();
    if (!hasHeader || major != kMajorVersion || minor != kMinorVersion) Fail("it is not an object stream");

    while (!problem_) {
        // A stream that stops without its end mark fails here for want of a byte, and the loop
        // ends.
        const RecordType type = NextRecordType();
        if (type == RecordType::MessageEnd) break;
        ParseValue(type, 0);
    }
}

// An object of another kind counts as not found, so callers can rely on the fields that go with
// the kind they asked for.
const Stream::Object* Stream::Find(int id, Kind kind) const {
    const auto found = objects_.find(id);
    return found != objects_.end() && found->second.kind == kind ? &found->second : nullptr;
}

std::uint32_t Stream::LittleEndian(std::string_view bytes) {
    std::uint32_t bits = 0;
    int shift = 0;
    for (const char byte : bytes) {
        // Goes through an unsigned byte, so that 0x80 and above do not spread their sign into the
        // higher bits.
        bits |= std::uint32_t{static_cast<std::uint8_t>(byte)} << shift;
        shift += 8;
    }
    return bits;
}

// A library may be announced before any record. Classes are told apart by name alone.
RecordType Stream::NextRecordType() {
    for (;;) {
        const auto type = static_cast<RecordType>(TakeByte());
        if (type != RecordType::BinaryLibrary) return type;
        TakeInt();
        TakeText();
    }
}

// Gives the id of the object that the value is or refers to.
int Stream::ParseValue(RecordType type, int depth) {
    if (depth > kMaxDepth) Fail("its objects are nested too deeply");
    if (problem_) return kNullId;

    switch (type) {
        case RecordType::ObjectNull: return kNullId;
        case RecordType::MemberReference: return TakeInt();
        case RecordType::ClassWithMembersAndTypes: return ParseClass(true, depth);
        case RecordType::SystemClassWithMembersAndTypes: return ParseClass(false, depth);
        case RecordType::ClassWithId: return ParseKnownClass(depth);
        case RecordType::BinaryObjectString: return ParseText();
        case RecordType::ArraySinglePrimitive: return ParseInts();
        case RecordType::BinaryArray: return ParseRecords(depth);
        default: Fail("it holds an unknown kind of record"); return kNullId;
    }
}

int Stream::ParseClass(bool hasLibrary, int depth) {
    const int id = TakeInt();
    ClassLayout layout{.name = TakeText()};
    // Each member takes at least two bytes, one for the length of its name and one for its type.
    // That bounds the count by what is left of the stream.
    const int nrOfMembers = TakeCount(2);
    Charge(sizeof(std::pair<const int, ClassLayout>) + kTreeNodeLinks + nrOfMembers * sizeof(MemberLayout));
    // After a refused charge there must be no members, or the room just denied would be taken
    // anyway.
    layout.members.resize(problem_ ? 0 : nrOfMembers);
    for (MemberLayout& member : layout.members) member.name = TakeText();
    // All the type bytes come first, and then the details of each type in turn. After a failure
    // this is empty, so the loop does not run.
    const std::string_view types = Take(layout.members.size());
    for (std::size_t i = 0; i < types.size(); ++i) {
        layout.members[i].primitive = ParseTypeDetails(static_cast<BinaryType>(types[i]));
    }
    if (hasLibrary) TakeInt();
    // The layout is stored before the values are parsed, so a nested object may already refer to
    // this class. A repeated id leaves the first layout in place, and Keep refuses the second
    // object under that id.
    return ParseRecord(id, layouts_.emplace(id, std::move(layout)).first->second, depth);
}

// Two ids follow each other: the object's own, then that of the object whose class it shares,
// which must have come earlier in the stream.
int Stream::ParseKnownClass(int depth) {
    const int id = TakeInt();
    const auto layout = layouts_.find(TakeInt());
    if (layout != layouts_.end()) return ParseRecord(id, layout->second, depth);
    Fail("an object's class is never described");
    return kNullId;
}

// Its values are charged before they are made room for: records nested in it are parsed while that room is held.
int Stream::ParseRecord(int id, const ClassLayout& layout, int depth) {
    // The record keeps a pointer to its layout, so the entries of layouts_ must stay where they
    // are as more classes are added.
    Object record{.kind = Kind::Record, .layout = &layout};
    Charge(layout.members.size() * sizeof(std::uint32_t));
    if (problem_) return kNullId;
    record.values.reserve(layout.members.size());
    for (const MemberLayout& member : layout.members) {
        if (problem_) return kNullId;
        if (member.primitive == PrimitiveType::None) {
            // A nested object is stored under its own id, and only that id goes into the parent's
            // values.
            record.values.push_back(ParseValue(NextRecordType(), depth + 1));
        } else {
            record.values.push_back(LittleEndian(Take(member.primitive == PrimitiveType::Byte ? 1 : 4)));
        }
    }
    return Keep(id, std::move(record));
}

int Stream::ParseText() {
    const int id = TakeInt();
    return Keep(id, {.kind = Kind::Text, .bytes = TakeText()});
}

int Stream::ParseInts() {
    const int id = TakeInt();
    // Bounding the count first keeps the multiplication below from overflowing. Take checks again,
    // as the type byte has shortened the rest.
    const int length = TakeCount(sizeof(int));
    if (static_cast<PrimitiveType>(TakeByte()) != PrimitiveType::Int32) Fail("an array holds an unknown type");
    return Keep(id, {.kind = Kind::Ints, .bytes = Take(length * sizeof(int)), .length = length});
}

int Stream::ParseRecords(int depth) {
    const int id = TakeInt();
    const std::uint8_t shape = TakeByte();
    const int rank = TakeInt();
    // This length is not held against the bytes left, because one short record can stand for a
    // long run of nulls: a thousand empty slots take five bytes.
    Object array{.kind = Kind::Records, .length = TakeInt()};
    const PrimitiveType primitive = ParseTypeDetails(static_cast<BinaryType>(TakeByte()));
    if (shape != kSingleDimension || rank != 1 || array.length < 0 || primitive != PrimitiveType::None) {
        Fail("an array has an unknown shape");
    }

    for (int index = 0; index < array.length && !problem_;) {
        const RecordType type = NextRecordType();
        if (type == RecordType::ObjectNullMultiple || type == RecordType::ObjectNullMultiple256) {
            const int count = type == RecordType::ObjectNullMultiple ? TakeInt() : TakeByte();
            // Comparing with the slots left avoids the overflow that index + count could bring.
            // With length 10 and index 7, a count of 4 fails. A count below one would stop the
            // loop from advancing or send it backwards.
            if (count < 1 || count > array.length - index) Fail("an array overruns its length");
            if (!problem_) index += count;
        } else {
            // Only elements with an id other than zero get a slot, but the index moves on
            // regardless. The slots thus ascend, as Reader expects.
            if (const int element = ParseValue(type, depth + 1)) array.filled.push_back({index, element});
            ++index;
        }
    }
    return Keep(id, std::move(array));
}

// Gives the type of a member that is stored in place, and None for one that refers to an object.
PrimitiveType Stream::ParseTypeDetails(BinaryType type) {
    switch (type) {
        case BinaryType::Primitive: {
            const auto primitive = static_cast<PrimitiveType>(TakeByte());
            if (primitive == PrimitiveType::Byte || primitive == PrimitiveType::Int32 ||
                primitive == PrimitiveType::Single || primitive == PrimitiveType::UInt32) {
                return primitive;
            }
            break;
        }
        case BinaryType::PrimitiveArray: TakeByte(); return PrimitiveType::None;
        case BinaryType::SystemClass: TakeText(); return PrimitiveType::None;
        case BinaryType::Class:
            TakeText();
            TakeInt();
            return PrimitiveType::None;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray: return PrimitiveType::None;
    }
    // Reached by type codes outside the enumeration and by primitives other than the four above.
    Fail("a member has an unknown type");
    return PrimitiveType::None;
}

int Stream::Keep(int id, Object object) {
    // Charges the capacity, not the size, since a grown vector holds more room than it uses.
    Charge(sizeof(std::pair<const int, Object>) + kTreeNodeLinks + object.filled.capacity() * sizeof(Slot));
    if (problem_) return kNullId;
    // An object without an id could not be found, and a repeated id would make references
    // ambiguous, so both fail.
    if (id == kNullId || !objects_.emplace(id, std::move(object)).second) Fail("an object has no id of its own");
    return id;
}

// Nothing is ever given back, so the budget covers the sum of all charges. The check comes first
// because the unsigned budget would wrap round.
void Stream::Charge(std::size_t bytes) {
    if (bytes > budget_) Fail("it holds more objects than its size allows");
    if (!problem_) budget_ -= bytes;
}

std::string_view Stream::Take(std::size_t count) {
    if (count > rest_.size()) Fail("it ends too early");
    if (problem_) return {};
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
}

std::uint8_t Stream::TakeByte() {
    return static_cast<std::uint8_t>(LittleEndian(Take(1)));
}

int Stream::TakeInt() {
    return static_cast<int>(LittleEndian(Take(sizeof(int))));
}

// Divides the rest instead of multiplying the count, which could overflow: with 100 bytes left and
// four for each, 25 is the most. Gives zero after any failure, so callers can size their room by
// it.
int Stream::TakeCount(std::size_t leastBytesEach) {
    const int count = TakeInt();
    if (count < 0 || static_cast<std::size_t>(count) > rest_.size() / leastBytesEach) Fail("a count exceeds the file");
    return problem_ ? 0 : count;
}

// The length comes in groups of seven bits, lowest first, and a set high bit says that another
// byte follows. The bytes 0xAC 0x02 give 44 + 2 * 128 = 300. Five bytes are the most allowed.
std::string_view Stream::TakeText() {
    std::size_t length = 0;
    for (int shift = 0; shift < 32; shift += 7) {
        const std::uint8_t part = TakeByte();
        length |= static_cast<std::size_t>(part & 0x7F) << shift;
        if (part < 0x80) return Take(length);
    }
    Fail("a text has an unreadable length");
    return {};
}

void Stream::Fail(std::string_view problem) {
    // Later failures are mostly consequences of the first, so they do not replace it.
    if (!problem_) problem_ = problem;
}

}  // namespace tl::nrbf
