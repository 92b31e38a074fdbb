/*
 * Fills a program's records from a byte stream in two passes. Stream first parses all the bytes
 * into objects found by id; Reader then starts at the root's id and follows the references that
 * the records' own member lists ask for. Members are matched by name and checked for type, and
 * nested records are read by recursion. Each visit to an object draws on one shared allowance, so
 * a small stream whose objects are referred to over and over cannot grow without bound. The first
 * problem met ends the reading and is what the caller gets.
 */
#include <fmt/core.h>

#include <bit>
#include <deque>

#include "net/nrbf/format.h"
#include "net/nrbf/nrbf.h"
#include "net/nrbf/stream.h"

namespace tl::nrbf {
namespace {

using Kind = Stream::Kind;

// An object may be referred to many times. Copying may still take only this many bytes for each of the stream's.
constexpr std::size_t kMaxExpansion = 4;

// One member of a record as the stream has it.
struct Stored {
    // With None here, the bits are the id of an object; otherwise they are the value itself.
    PrimitiveType primitive;
    std::uint32_t bits;

    int Id() const { return static_cast<int>(bits); }
};

// The members usually come in the expected order, so that place is tried first.
std::optional<Stored> FindMember(const Stream::Object& record, std::string_view name, std::size_t expectedAt = 0) {
    // The search wraps round: with three members and place 2 expected, it tries 2, 0 and 1.
    // Without members the loop never runs, so nothing is divided by zero.
    const std::vector<Stream::MemberLayout>& members = record.layout->members;
    for (std::size_t tried = 0; tried < members.size(); ++tried) {
        const std::size_t i = (expectedAt + tried) % members.size();
        if (members[i].name == name) return Stored{members[i].primitive, record.values[i]};
    }
    return std::nullopt;
}

// Fills the program's records from the objects of a stream. Each step tells whether the stream fits.
class Reader {
public:
    Reader(const Stream& stream, std::size_t size) : stream_(stream), allowance_(size * kMaxExpansion) {}

    // The class name must match exactly. An object that the allowance no longer covers is reported
    // as missing too.
    bool ReadRecord(int id, const RecordRef& record) {
        const Stream::Object* object = Visit(id, Kind::Record, record.size);
        if (!object || object->layout->name != record.className) return Fail("a {} is missing", record.className);

        // Records nest, so each depth keeps the room of its own list of members from one record to the next.
        if (depth_ == memberLists_.size()) memberLists_.emplace_back();
        // This reference must outlast the nested calls that add deeper lists. Growing a deque at
        // its end leaves its elements in place, where a vector would move them.
        std::vector<Member>& members = memberLists_[depth_];
        Members::Of(record, members);
        ++depth_;
        const bool isRead = ReadMembers(*object, record.className, members);
        --depth_;
        return isRead;
    }

    const std::optional<std::string>& Problem() const { return problem_; }

private:
    struct List {
        int itemsId;
        int size;
    };

    bool ReadMembers(const Stream::Object& object, std::string_view className, const std::vector<Member>& members) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            const std::optional<Stored> stored = FindMember(object, members[i].name, i);
            // Being optional excuses only a member that is absent. One that is there with the
            // wrong type still fails the record.
            if (!(stored ? ReadValue(*stored, members[i].value) : members[i].isOptional)) {
                return Fail("{}.{} is missing or damaged", className, members[i].name);
            }
        }
        return true;
    }

    // A number is stored before its type is checked, so after a failure the target may hold a
    // meaningless value. Pointers to text and to integers fall to the generic case, where the
    // overloads of ReadObject tell them apart. An EmptyReference takes any reference and does not
    // follow it.
    bool ReadValue(Stored stored, const Member::Value& value) {
        const auto is = [&](PrimitiveType type) { return stored.primitive == type; };
        const auto number = [&]<typename T>(PrimitiveType type, T& target) {
            target = static_cast<T>(stored.bits);
            return is(type);
        };
        const bool isReference = is(PrimitiveType::None);
        return std::visit(Overloaded{
                              [&](std::uint8_t* target) { return number(PrimitiveType::Byte, *target); },
                              [&](int* target) { return number(PrimitiveType::Int32, *target); },
                              [&](std::uint32_t* target) { return number(PrimitiveType::UInt32, *target); },
                              [&](float* target) {
                                  *target = std::bit_cast<float>(stored.bits);
                                  return is(PrimitiveType::Single);
                              },
                              [&](auto* target) { return isReference && ReadObject(stored.Id(), *target); },
                              [&](const RecordsRef& target) { return isReference && ReadObject(stored.Id(), target); },
                              [&](EmptyReference) { return isReference; },
                          },
                          value);
    }

    // A null reference reads as empty text, while an id that leads to no text fails.
    bool ReadObject(int id, std::string& text) {
        const Stream::Object* object = Visit(id, Kind::Text);
        text = object ? object->bytes : "";
        return object || id == Stream::kNullId;
    }

    // Null leaves the array absent, which differs from an array that is present with no elements.
    bool ReadObject(int id, IntArray& array) {
        array.reset();
        return id == Stream::kNullId || ReadInts(id, array.emplace());
    }

    // The whole backing array is read and then cut: with eight items and a size of 5, the first
    // five stay. A size beyond the array fails.
    bool ReadObject(int id, std::vector<int>& values) {
        const std::optional<List> list = ReadList(id);
        if (!list || !ReadInts(list->itemsId, values) || std::cmp_greater(list->size, values.size())) return false;
        values.resize(list->size);
        return true;
    }

    // Handles both lists and plain arrays of records. A null reference fails for either, since no
    // object is kept under the null id.
    bool ReadObject(int id, const RecordsRef& records) {
        const std::optional<List> list = records.isList ? ReadList(id) : std::nullopt;
        if (records.isList && !list) return false;
        const Stream::Object* array = Visit(list ? list->itemsId : id, Kind::Records);
        if (!array) return false;

        const int length = list ? list->size : array->length;
        // An array takes over the length as a mere number, so a long array with few filled slots
        // costs little memory.
        records.reset(length);
        int nrOfRead = 0;
        for (const Stream::Slot& slot : array->filled) {
            // Slots come in ascending order, so the first one past the size of a list ends the
            // part in use.
            if (slot.index >= length) break;
            // Each record is read to its end before the next is appended, because appending may
            // move the earlier ones and leave the pointers in their member lists dangling.
            if (!ReadRecord(slot.id, records.append(slot.index))) return false;
            ++nrOfRead;
        }
        // A list must have a record at each index below its size; a plain array may have gaps.
        return !list || nrOfRead == length;
    }

    bool ReadInts(int id, std::vector<int>& values) {
        const Stream::Object* array = Visit(id, Kind::Ints);
        if (!array) return false;
        values.resize(array->length);
        const char* next = array->bytes.data();
        for (int& value : values) {
            // Stays within the bytes, because Stream takes exactly four for each element of such
            // an array.
            value = static_cast<int>(Stream::LittleEndian({next, sizeof(int)}));
            next += sizeof(int);
        }
        return true;
    }

    // A list is an array with room to spare and the number of entries in use.
    std::optional<List> ReadList(int id) {
        const Stream::Object* list = Visit(id, Kind::Record);
        if (!list || !list->layout->name.starts_with(kListClassPrefix)) return std::nullopt;
        const std::optional<Stored> items = FindMember(*list, "_items");
        const std::optional<Stored> size = FindMember(*list, "_size");
        if (!items || items->primitive != PrimitiveType::None) return std::nullopt;
        if (!size || size->primitive != PrimitiveType::Int32 || static_cast<int>(size->bits) < 0) return std::nullopt;
        return List{items->Id(), static_cast<int>(size->bits)};
    }

    // Charges what is copied from the object, and what it becomes.
    const Stream::Object* Visit(int id, Kind kind, std::size_t madeOfIt = 0) {
        const Stream::Object* object = stream_.Find(id, kind);
        if (!object) return nullptr;
        const std::size_t cost = object->values.size() * sizeof(std::uint32_t) + object->bytes.size() +
                                 object->filled.size() * sizeof(Stream::Slot) + madeOfIt;
        // Compared before subtracting, because the unsigned allowance would otherwise wrap round
        // to a huge one.
        if (cost > allowance_) return nullptr;
        allowance_ -= cost;
        return object;
    }

    // The innermost failure says the most.
    template <typename... Args>
    bool Fail(fmt::format_string<Args...> text, Args&&... args) {
        if (!problem_) problem_ = fmt::format(text, std::forward<Args>(args)...);
        return false;
    }

    const Stream& stream_;
    std::size_t allowance_;
    std::optional<std::string> problem_;
    std::deque<std::vector<Member>> memberLists_;  // by depth
    std::size_t depth_ = 0;
};

}  // namespace

std::optional<std::string> ReadGraph(std::string_view bytes, const RecordRef& root) {
    const Stream stream(bytes);
    if (stream.Problem()) return stream.Problem();
    Reader reader(stream, bytes.size());
    // The result can be ignored: wherever ReadRecord gives false, a problem has been noted.
    reader.ReadRecord(stream.RootId(), root);
    return reader.Problem();
}

}  // namespace tl::nrbf
