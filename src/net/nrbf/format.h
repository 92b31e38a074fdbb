/*
 * Names the codes that stand in a stream for its records, types and version, and holds a helper
 * for visiting variants.
 */
#pragma once

#include <cstdint>
#include <string_view>

// The codes of the format, as far as the writer and the reader share them.
namespace tl::nrbf {

enum class RecordType : std::uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
};

// Numbered from zero by place, so the order of the entries is part of the format.
enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

// None marks a value that is not stored in place but refers to an object.
enum class PrimitiveType : std::uint8_t { None = 0, Byte = 2, Int32 = 8, Single = 11, UInt32 = 15 };

inline constexpr int kMajorVersion = 1;
inline constexpr int kMinorVersion = 0;
inline constexpr std::uint8_t kSingleDimension = 0;
inline constexpr std::string_view kListClassPrefix = "System.Collections.Generic.List`1[[";

// Joins several lambdas into one object, from which std::visit picks the overload that fits the
// value held.
template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace tl::nrbf
