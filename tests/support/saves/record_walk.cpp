/*
 * Walks a record and the records within it, depth first, and can write each member as a line of
 * path, type and value. Two states can then be compared as text.
 */
#include "support/saves/record_walk.h"

#include <fmt/format.h>

#include <bit>

#include "net/nrbf/format.h"

namespace tl {
namespace {

std::string Describe(const nrbf::Member::Value& value) {
    return std::visit(
        nrbf::Overloaded{
            [](std::uint8_t* number) { return fmt::format("Byte {}", *number); },
            [](int* number) { return fmt::format("Int32 {}", *number); },
            [](std::uint32_t* number) { return fmt::format("UInt32 {}", *number); },
            [](float* number) { return fmt::format("Single {}", std::bit_cast<int>(*number)); },
            [](std::string* text) { return fmt::format("String {}", *text); },
            [](std::vector<int>* list) { return fmt::format("List {}", fmt::join(*list, ",")); },
            [](nrbf::IntArray* array) { return *array ? fmt::format("Array {}", fmt::join(**array, ",")) : "null"; },
            [](const nrbf::RecordsRef& records) { return fmt::format("Records {}", records.length); },
            [](nrbf::EmptyReference) { return std::string("null"); },
        },
        value);
}

}  // namespace

// A list is visited before its records, which DigestSavedState needs to open a part before its
// lines come. Only filled slots are walked, but under their own numbers: if slots 0 and 7 are
// filled, the paths say [0] and [7].
void ForEachMember(const nrbf::RecordRef& record, const MemberVisitor& visit, const std::string& prefix) {
    for (const nrbf::Member& member : nrbf::Members::Of(record)) {
        const std::string path = prefix + std::string(member.name);
        visit(path, member.value);
        const auto* records = std::get_if<nrbf::RecordsRef>(&member.value);
        for (std::size_t i = 0; records && i < records->nrOfFilled; ++i) {
            const std::pair<int, nrbf::RecordRef> slot = records->filled(i);
            ForEachMember(slot.second, visit, fmt::format("{}[{}].", path, slot.first));
        }
    }
}

std::string DumpRecord(const nrbf::RecordRef& record) {
    std::string dump;
    ForEachMember(record, [&](const std::string& path, const nrbf::Member::Value& value) {
        dump += fmt::format("{} {}\n", path, Describe(value));
    });
    return dump;
}

}  // namespace tl
