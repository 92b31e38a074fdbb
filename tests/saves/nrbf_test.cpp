/*
 * Puts the stream reader and writer through round trips, missing members and hostile bytes, using
 * two small classes that list their own members. Valid streams come from writing Oak(), and most
 * refusals are tested by cutting, patching or extending those bytes, one by building a stream by
 * hand. Where the reason for a refusal matters, the problem text is compared too, so that a stream
 * refused for some other fault does not pass.
 */
#include "net/nrbf/nrbf.h"

#include <gtest/gtest.h>

#include <limits>

namespace tl {
namespace {

struct Leaf {
    static constexpr std::string_view kClassName = "Leaf";

    std::uint8_t kind = 0;
    nrbf::IntArray ids;

    void ListMembers(nrbf::Members& members) {
        members.Add("kind", kind);
        members.Add("ids", ids);
        // Exists only in the stream: no field stands behind it, so the comparison below does not
        // see it.
        members.Add("owner", nrbf::EmptyReference{"Tree"});
    }
    bool operator==(const Leaf&) const = default;
};

struct Tree {
    static constexpr std::string_view kClassName = "Tree";

    int height = 0;
    std::uint32_t seed = 0;
    float lean = 0;
    std::string name;
    std::vector<int> rings;
    std::vector<Leaf> leaves;
    nrbf::RecordArray<Leaf> buds;

    void ListMembers(nrbf::Members& members) {
        members.Add("height", height);
        members.Add("seed", seed);
        members.Add("lean", lean);
        members.Add("name", name);
        members.Add("rings", rings);
        members.Add("leaves", leaves);
        members.Add("buds", buds);
    }
    bool operator==(const Tree&) const = default;
};

// Inherits the class name "Tree", so a stream written from a Tree is accepted as this class and
// differs only by lacking age.
template <bool kIsOptional>
struct LaterTree : Tree {
    int age = -1;

    void ListMembers(nrbf::Members& members) {
        Tree::ListMembers(members);
        if (kIsOptional) members.OptionalFromHere();
        members.Add("age", age);
    }
};

// Lowest byte first: 1 becomes 01 00 00 00, and -1 becomes four bytes of FF. The multiplication
// binds before the shift.
std::string Int32(int value) {
    std::string bytes(4, '\0');
    for (int b = 0; b < 4; ++b) bytes[b] = static_cast<char>(value >> 8 * b);
    return bytes;
}

// Values at the edges: a seed above the largest int, a name of 206 bytes that needs a length of
// more than one byte, and ids that are filled, absent and empty, which must stay distinct. The
// buds claim the largest possible length but store two entries, at 1 and 1000.
Tree Oak() {
    return {.height = -7,
            .seed = 4000000000,
            .lean = 0.25F,
            .name = std::string(200, 'x') + "橡树",
            .rings = {1, -2, 3},
            .leaves = {{200, {{4, 5}}}, {1, std::nullopt}, {2, std::vector<int>{}}},
            .buds = {.length = std::numeric_limits<int>::max(), .filled = {{1, {9}}, {1000, {8}}}}};
}

TEST(Nrbf, ReadsWhatItWrote) {
    EXPECT_EQ(nrbf::Read<Tree>(nrbf::Write(Oak())), Oak());
    EXPECT_EQ(nrbf::Read<Tree>(nrbf::Write(Tree{})), Tree{});
}

TEST(Nrbf, OnlyOptionalMembersMayBeMissing) {
    const std::string bytes = nrbf::Write(Oak());
    // The member keeps its initial value when the stream ends its list before it.
    EXPECT_EQ(nrbf::Read<LaterTree<true>>(bytes).value().age, -1);

    std::string problem;
    EXPECT_FALSE(nrbf::Read<LaterTree<false>>(bytes, &problem));
    EXPECT_EQ(problem, "Tree.age is missing or damaged");
}

TEST(Nrbf, RefusesAnotherClassAndEveryTruncation) {
    const std::string bytes = nrbf::Write(Oak());
    EXPECT_FALSE(nrbf::Read<Leaf>(bytes));
    // Runs up to one byte short of the whole, so even a stream lacking just its last byte must be
    // refused.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(nrbf::Read<Tree>(bytes.substr(0, size))) << size;
    }
}

TEST(Nrbf, ObjectsThatWouldTakeFarMoreMemoryThanTheirBytesAreRefused) {
    std::string bytes = nrbf::Write(Oak());
    bytes.pop_back();  // the end of the stream
    // The ids start far above those in use for so small a tree, so each of the 200,000 added
    // records is a new object. Six bytes apiece make 1.2 million bytes of stream.
    for (int id = 1'000'000; id < 1'200'000; ++id) {
        // The length is given because the literal holds null bytes, at the first of which a plain
        // conversion would stop.
        constexpr std::string_view kEmptyText("\x06\0\0\0\0\0", 6);
        std::string text(kEmptyText);
        for (int b = 0; b < 4; ++b) text[1 + b] = static_cast<char>(id >> 8 * b);
        bytes += text;
    }
    // Puts back the byte taken off above, so that the refusal cannot be for a missing end.
    bytes += '\x0B';

    std::string problem;
    EXPECT_FALSE(nrbf::Read<Tree>(bytes, &problem));
    EXPECT_EQ(problem, "it holds more objects than its size allows");
}

// Each record holds room for all its members while the records nested in it are read.
TEST(Nrbf, RecordsNestedInARecordOfManyMembersAreChargedAsTheyAreRead) {
    constexpr int kMembers = 2000;
    std::string bytes = '\x00' + Int32(1) + Int32(-1) + Int32(1) + Int32(0);
    // A class whose members are all nameless references to objects, and a record of it.
    bytes +=
        '\x04' + Int32(1) + "\x01X" + Int32(kMembers) + std::string(kMembers, '\x00') + std::string(kMembers, '\x02');
    // Its first member is another record of the class, and so on, though no deeper than a stream may nest.
    for (int id = 2; id < 16; ++id) bytes += '\x01' + Int32(id) + Int32(1);

    std::string problem;
    EXPECT_FALSE(nrbf::Read<Tree>(bytes, &problem));
    EXPECT_EQ(problem, "it holds more objects than its size allows");
}

TEST(Nrbf, ARecordThatEverySlotReferredToIsNotCopiedFarBeyondTheStreamsSize) {
    constexpr int kSlots = 100'000;
    Tree tree = Oak();
    tree.buds = {.length = kSlots, .filled = {{0, Leaf{}}}};
    std::string bytes = nrbf::Write(tree);
    // The slots after the first are empty; each is made to refer to the first slot's record instead.
    const std::string empty = '\x0E' + Int32(kSlots - 1);
    const std::size_t at = bytes.find(empty);
    ASSERT_NE(at, std::string::npos);
    // A reference is one marker byte and a four-byte id, and the first slot's stands right before
    // the run of empty slots.
    const std::string reference = bytes.substr(at - 5, 5);
    ASSERT_EQ(reference.front(), '\x09');
    std::string references;
    // Starts at 1 because the first slot has its reference already: 99,999 references of five
    // bytes, close to 500,000 bytes.
    for (int slot = 1; slot < kSlots; ++slot) references += reference;
    bytes.replace(at, empty.size(), references);

    std::string problem;
    EXPECT_FALSE(nrbf::Read<Tree>(bytes, &problem));
    EXPECT_EQ(problem, "a Leaf is missing");
}

TEST(Nrbf, ADamagedByteNeverYieldsMoreThanTheFileHeld) {
    const std::string bytes = nrbf::Write(Oak());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        for (const char damage : {'\x00', '\x05', '\x7F', '\xFF'}) {
            std::string damaged = bytes;
            damaged[at] = damage;
            // Damage may go unnoticed, as in a digit of a number, so a successful read is allowed
            // and only its size is bounded. The length of buds is left out, since it is a claim
            // and not memory held.
            if (const std::optional<Tree> tree = nrbf::Read<Tree>(damaged)) {
                EXPECT_LE(tree->rings.size() + tree->leaves.size() + tree->name.size(), bytes.size()) << at;
            }
        }
    }
}

}  // namespace
}  // namespace tl
