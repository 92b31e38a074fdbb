#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/nrbf/format.h"

namespace tl::nrbf {

// The objects of a stream as inert data, whatever classes they claim to be. It points into the bytes it parsed, and
// refuses a stream whose objects would take more memory than a few times its size.
class Stream {
public:
    struct MemberLayout {
        std::string_view name;
        PrimitiveType primitive = PrimitiveType::None;  // None: a reference
    };

    struct ClassLayout {
        std::string_view name;
        std::vector<MemberLayout> members;
    };

    struct Slot {
        int index = 0;
        int id = 0;
    };

    enum class Kind { Record, Text, Ints, Records };

    struct Object {
        Kind kind = Kind::Record;
        const ClassLayout* layout = nullptr;
        std::vector<std::uint32_t> values;  // of a record: a primitive's bits or an object's id
        std::string_view bytes;             // of a text or of integers
        int length = 0;                     // of an array
        std::vector<Slot> filled;           // of an array of records
    };

    static constexpr int kNullId = 0;

    explicit Stream(std::string_view bytes);

    const std::optional<std::string>& Problem() const { return problem_; }
    int RootId() const { return rootId_; }
    const Object* Find(int id, Kind kind) const;

    static std::uint32_t LittleEndian(std::string_view bytes);

private:
    int ParseValue(RecordType type, int depth);
    int ParseRecord(int id, const ClassLayout& layout, int depth);
    int ParseClass(bool hasLibrary, int depth);
    int ParseKnownClass(int depth);
    int ParseText();
    int ParseInts();
    int ParseRecords(int depth);
    PrimitiveType ParseTypeDetails(BinaryType type);
    RecordType NextRecordType();
    int Keep(int id, Object object);
    void Charge(std::size_t bytes);

    std::string_view Take(std::size_t count);
    std::uint8_t TakeByte();
    int TakeInt();
    int TakeCount(std::size_t leastBytesEach);
    std::string_view TakeText();
    void Fail(std::string_view problem);

    std::string_view rest_;
    std::size_t budget_;
    std::optional<std::string> problem_;
    int rootId_ = kNullId;
    std::map<int, ClassLayout> layouts_;
    std::map<int, Object> objects_;
};

}  // namespace tl::nrbf
