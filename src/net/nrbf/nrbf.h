#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// Records in MS-NRBF, the binary object-graph format of the save and replay files.
//
// A record names its class and lists its members once, for both writing and reading:
//
//     struct PlayerData {
//         static constexpr std::string_view kClassName = "PlayerData";
//         void ListMembers(nrbf::Members& members) { NRBF_MEMBER(id); ... }
//     };
//
// A file can only ever fill the record types that its root's list leads to.
namespace tl::nrbf {

inline constexpr std::string_view kLibraryName = "Tractlords, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A plain array of integers, which may be absent. A std::vector is stored as the format's generic list instead.
using IntArray = std::optional<std::vector<int>>;

// A plain array of records. Empty slots take no room, here or in the file.
template <typename Record>
struct RecordArray {
    int length = 0;
    std::vector<std::pair<int, Record>> filled;  // by ascending index

    bool operator==(const RecordArray&) const = default;
};

// A reference of the named class that is always written empty and never read.
struct EmptyReference {
    std::string_view className;
};

class Members;

// Any record, with its type erased.
struct RecordRef {
    template <typename Record>
    static RecordRef To(Record& record) {
        return {Record::kClassName, [&record](Members& members) { record.ListMembers(members); }, sizeof(Record)};
    }

    std::string_view className;
    std::function<void(Members&)> listMembers;
    std::size_t size = 0;  // of the record in memory, which a reader charges for each it fills
};

// A list or an array of records, with their type erased.
struct RecordsRef {
    std::string_view className;
    bool isList = false;
    int length = 0;
    std::size_t nrOfFilled = 0;
    std::function<std::pair<int, RecordRef>(std::size_t)> filled;
    std::function<void(int length)> reset;
    std::function<RecordRef(int index)> append;
};

struct Member {
    using Value = std::variant<std::uint8_t*, int*, std::uint32_t*, float*, std::string*, std::vector<int>*, IntArray*,
                               RecordsRef, EmptyReference>;

    std::string_view name;
    Value value;
    bool isOptional = false;
};

class Members {
public:
    template <typename Plain>
    void Add(std::string_view name, Plain& value) {
        Put(name, &value);
    }

    void Add(std::string_view name, std::vector<int>& values) { Put(name, &values); }
    void Add(std::string_view name, EmptyReference reference) { Put(name, reference); }

    template <typename Record>
    void Add(std::string_view name, std::vector<Record>& list) {
        Put(name, RecordsRef{
                      .className = Record::kClassName,
                      .isList = true,
                      .length = static_cast<int>(list.size()),
                      .nrOfFilled = list.size(),
                      .filled = [&](std::size_t i) { return std::pair(static_cast<int>(i), RecordRef::To(list[i])); },
                      .reset = [&](int) { list.clear(); },
                      .append = [&](int) { return RecordRef::To(list.emplace_back()); },
                  });
    }

    template <typename Record>
    void Add(std::string_view name, RecordArray<Record>& array) {
        auto& slots = array.filled;
        Put(name,
            RecordsRef{
                .className = Record::kClassName,
                .length = array.length,
                .nrOfFilled = slots.size(),
                .filled = [&](std::size_t i) { return std::pair(slots[i].first, RecordRef::To(slots[i].second)); },
                .reset = [&](int length) { array = {.length = length}; },
                .append = [&](int index) { return RecordRef::To(slots.emplace_back(index, Record{}).second); },
            });
    }

    // A file may lack the members added from here on; they then keep their default values.
    void OptionalFromHere() { optional_ = true; }

    static std::vector<Member> Of(const RecordRef& record) {
        std::vector<Member> list;
        Of(record, list);
        return list;
    }

    // Into a list whose room is kept from one record to the next.
    static void Of(const RecordRef& record, std::vector<Member>& list) {
        Members members;
        members.list_ = std::move(list);
        members.list_.clear();
        record.listMembers(members);
        list = std::move(members.list_);
    }

private:
    void Put(std::string_view name, Member::Value value) { list_.push_back({name, std::move(value), optional_}); }

    std::vector<Member> list_;
    bool optional_ = false;
};

std::string WriteGraph(const RecordRef& root);

// Gives what is wrong with the stream, or nothing once the root is filled. Time and memory are bounded by its size.
std::optional<std::string> ReadGraph(std::string_view bytes, const RecordRef& root);

template <typename Record>
std::string Write(Record root) {
    return WriteGraph(RecordRef::To(root));
}

template <typename Record>
std::optional<Record> Read(std::string_view bytes, std::string* problem = nullptr) {
    Record root;
    std::optional<std::string> found = ReadGraph(bytes, RecordRef::To(root));
    if (!found) return root;
    if (problem) *problem = std::move(*found);
    return std::nullopt;
}

}  // namespace tl::nrbf

// Inside ListMembers: a field that is stored under its own name.
#define NRBF_MEMBER(field) members.Add(#field, field)
