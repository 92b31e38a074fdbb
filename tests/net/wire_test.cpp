/*
 * Pins the exact bytes of the network messages and checks that damaged or oversized ones are
 * refused. One table, kEveryCall, pairs messages with their bytes, and the tests of writing,
 * reading, damage, fuzz seeds and fuzz dictionary all draw on it. A call added or changed there
 * therefore also needs its seed written anew and its dictionary entry changed.
 */
#include "net/lockstep/wire.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "net/lockstep/messages.h"
#include "platform/desktop/folder_files.h"

namespace tl {
namespace {

using Bytes = std::vector<int>;

Bytes operator+(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Each int is cut down to one char. Bytes holds ints because a value such as 251 in braces would
// not compile where char is signed.
std::string AsText(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Packed as the unsigned 0xFFFFFFFF: the marker 251, then four bytes. The tables below are built
// from this one as the program starts, in the order they stand, so it must stay above them.
const Bytes kMinusOne{251, 255, 255, 255, 255};

const NewSettings kSettings{{4, 2200, 0, 0x12345678, -1, 2, 3}, {1, 1, 1, 1, 24, 3, 1, 1}};
const Bytes kSettingsBytes =
    Bytes{4, 248, 168, 0, 251, 0x78, 0x56, 0x34, 0x12} + kMinusOne + Bytes{2, 3, 8, 0, 1, 1, 1, 1, 24, 3, 1, 1};

const PlayersTurn kTurn{7,
                        {7, 2, OrderType::Select, -1, 5, 99, 2288, 67824, std::vector{9, 241}, -1, 160, 17},
                        {{300, "g\n", 49}, {-1, "", 50}}};
// Lists and texts carry a count of two bytes, low byte first: 2, 0 stands before the ids 9 and
// 241, before the two check sums and before "g\n". An empty text is just 0, 0.
const Bytes kTurnBytes = Bytes{7, 7, 2, 1} + kMinusOne + Bytes{5, 99, 249, 0, 0, 250, 240, 8, 1, 2, 0, 9, 241, 1} +
                         kMinusOne + Bytes{160, 17, 2, 0, 241, 60, 2, 0, 'g', '\n', 49} + kMinusOne + Bytes{0, 0, 50};

// A message begins with two bytes of length, low byte first, and two of kind, 5 for a Cmd and 2
// for an Rpc. The length leaves out these four: the first message has 12 bytes and says 8. Then
// come the call's id, packed into five bytes, two single bytes and the arguments.
const std::vector<std::pair<Message, Bytes>> kEveryCall{
    {{Call::CmdSetPlayerReadyToStart, 2, 2, ReadyToStart{3}}, {8, 0, 5, 0, 251, 0x4B, 0x6E, 0xE9, 0x68, 2, 2, 3}},
    {{Call::CmdSendNewSettings, 1, 1, kSettings},
     Bytes{33, 0, 5, 0, 251, 0x7F, 0xD9, 0xD9, 0xB6, 1, 1} + kSettingsBytes},
    {{Call::CmdSendReadyToStartConfirmation, 2, 1, Confirmation{2}},
     {8, 0, 5, 0, 251, 0xBD, 0x13, 0xFE, 0xB9, 2, 1, 2}},
    {{Call::CmdSendNewSettingsConfirmation, 2, 1, Confirmation{2}}, {8, 0, 5, 0, 251, 0x54, 0x73, 0xC6, 0x23, 2, 1, 2}},
    {{Call::CmdSetPlayerReady, 2, 2, kTurn}, Bytes{54, 0, 5, 0, 251, 0xBC, 0xB8, 0x51, 0xE9, 2, 2} + kTurnBytes},
    {{Call::CmdSendConfirmation, 2, 2, Confirmation{2}}, {8, 0, 5, 0, 251, 0x19, 0xD0, 0x85, 0x34, 2, 2, 2}},
    {{Call::RpcSetPlayerReadyToStart, 2, 2, ReadyToStart{3}}, {8, 0, 2, 0, 251, 53, 44, 105, 75, 2, 2, 3}},
    {{Call::RpcSendNewSettings, 1, 1, kSettings},
     Bytes{33, 0, 2, 0, 251, 0xE9, 0xCE, 0xD0, 0x6B, 1, 1} + kSettingsBytes},
    {{Call::RpcSetPlayerReady, 2, 2, kTurn}, Bytes{54, 0, 2, 0, 251, 0x12, 0x6E, 0x51, 0x94, 2, 2} + kTurnBytes},
};

TEST(Wire, PacksEachNumberIntoItsFewestBytes) {
    // The cases stand on both sides of each change of size. One byte holds up to 240; two hold 240
    // + 256 * (first - 241) + second, so 248, 255 is 2287; three hold 2288 plus two bytes, so 249,
    // 1, 1 is 2545. From 67824 on, the marker tells how many plain bytes follow, lowest first.
    const std::vector<std::pair<std::uint32_t, Bytes>> cases{{0, {0}},
                                                             {240, {240}},
                                                             {241, {241, 1}},
                                                             {2287, {248, 255}},
                                                             {2288, {249, 0, 0}},
                                                             {2545, {249, 1, 1}},
                                                             {67823, {249, 255, 255}},
                                                             {67824, {250, 240, 8, 1}},
                                                             {0xFFFFFF, {250, 255, 255, 255}},
                                                             {0x1000000, {251, 0, 0, 0, 1}},
                                                             {0xFFFFFFFF, kMinusOne}};
    for (const auto& [value, bytes] : cases) {
        WireWriter writer;
        writer.Packed(value);
        EXPECT_EQ(writer.Bytes(), AsText(bytes)) << value;
        EXPECT_EQ(WireReader(AsText(bytes)).Packed(), value);
    }
    // The reader also takes 255 as the marker before four bytes, where the writer puts 251.
    EXPECT_EQ(WireReader(AsText({255, 1, 0, 0, 1})).Packed(), 0x1000001U);
}

TEST(Wire, EveryCallHasExactlyTheseBytes) {
    for (const auto& [message, bytes] : kEveryCall) {
        SCOPED_TRACE(NameOf(message.call));
        EXPECT_EQ(WriteMessage(message), AsText(bytes));
        EXPECT_EQ(ReadMessage(AsText(bytes)), message);
    }
}

TEST(Wire, MissingIdsArriveAsAnEmptyList) {
    const auto bytes = WriteMessage({Call::CmdSetPlayerReady, 2, 2, PlayersTurn{}});
    EXPECT_EQ(std::get<PlayersTurn>(ReadMessage(*bytes)->arguments).order.ids, std::vector<int>{});
}

TEST(Wire, RefusesWhatIsNotExactlyOneMessage) {
    for (const auto& [message, whole] : kEveryCall) {
        SCOPED_TRACE(NameOf(message.call));
        for (std::size_t size = 0; size <= whole.size() + 1; ++size) {
            if (size == whole.size()) continue;
            Bytes resized = whole;
            resized.resize(size);
            EXPECT_FALSE(ReadMessage(AsText(resized))) << size;
            if (size < 4) continue;
            // With the old length, the mismatch alone could be the reason to refuse. Now a message
            // cut to 10 bytes says 6, so the reader must notice that the arguments end early or
            // leave a byte over. The low byte is enough, as the longest message here has 58 bytes.
            resized[0] = static_cast<int>(size) - 4;
            EXPECT_FALSE(ReadMessage(AsText(resized))) << size << " with a true length";
        }
        for (const int place : {0, 2, 5}) {  // the length, the kind, the call
            Bytes garbled = whole;
            // In the kind this turns 5 into 2 and 2 into 5, so a Cmd's id arrives under the valid
            // kind of an Rpc, and the other way round: kind and id must match.
            garbled[place] ^= 7;
            EXPECT_FALSE(ReadMessage(AsText(garbled))) << place;
        }
    }
}

TEST(Wire, KeepsToTheLimitsOfTextsAndMessages) {
    const auto write = [](const PlayersTurn& turn) { return WriteMessage({Call::CmdSetPlayerReady, 2, 2, turn}); };
    EXPECT_TRUE(ReadMessage(*write({.checkSums = {{.str = std::string(32767, 'x')}}})));
    EXPECT_FALSE(write({.checkSums = {{.str = std::string(32768, 'x')}}}));
    // Each -1 takes five bytes, so the ids alone come to 100'000, more than a length of two bytes
    // can tell.
    EXPECT_FALSE(write({.order = {.ids = std::vector(20000, -1)}}));

    // Made by hand, since the writer refuses such a text. 0, 128 is a count of 32768, and all of
    // those characters follow, so only the limit can make the reader fail.
    const std::string tooLong = AsText({0, 128}) + std::string(32768, 'x');
    WireReader reader(tooLong);
    std::string text;
    reader.Text(text);
    EXPECT_TRUE(reader.HasFailed());
}

// The message fuzzer starts from every call and knows each call's kind and id, so that it need not guess them.
// TRACTLORDS_WRITE_FUZZ_SEEDS=1 writes its seeds anew from the calls above.
class FuzzSeeds : public testing::Test {
protected:
    static constexpr std::string_view kCorpus = "corpus";

    // The entries of a dictionary file: one quoted string a line, with \xNN for a byte.
    std::vector<std::string> DictionaryEntries() const {
        std::vector<std::string> entries;
        std::istringstream lines(folder_.Read("messages.dict").value_or(""));
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::string entry;
            for (std::size_t at = line.find('"') + 1; at < line.size() && line[at] != '"'; ++at) {
                if (line[at] == '\\' && line[at + 1] == 'x') {
                    entry += static_cast<char>(std::stoi(line.substr(at + 2, 2), nullptr, 16));
                    // From the backslash to the second digit; the loop's own step then moves past
                    // it.
                    at += 3;
                } else if (line[at] == '\\') {
                    entry += line[++at];
                } else {
                    entry += line[at];
                }
            }
            entries.push_back(entry);
        }
        return entries;
    }

    FolderFiles folder_{TRACTLORDS_MESSAGE_FUZZER_DIR};
};

TEST_F(FuzzSeeds, HoldEveryCallAndNothingElse) {
    const char* rewrite = std::getenv("TRACTLORDS_WRITE_FUZZ_SEEDS");
    if (rewrite && std::string_view(rewrite) == "1") {
        // The seed of a call since renamed would otherwise stay behind and fail the comparison of
        // names below.
        for (const FileEntry& stale : folder_.List(kCorpus)) folder_.Delete(std::string(kCorpus) + "/" + stale.name);
        for (const auto& [message, bytes] : kEveryCall) {
            ASSERT_TRUE(folder_.Write(std::string(kCorpus) + "/" + std::string(NameOf(message.call)), AsText(bytes)));
        }
    }

    std::vector<std::string> names;
    for (const auto& [message, bytes] : kEveryCall) {
        const std::string name(NameOf(message.call));
        names.push_back(name);
        EXPECT_EQ(folder_.Read(std::string(kCorpus) + "/" + name), AsText(bytes)) << name;
    }
    std::vector<std::string> found;
    for (const FileEntry& file : folder_.List(kCorpus)) found.push_back(file.name);
    EXPECT_THAT(found, testing::UnorderedElementsAreArray(names));
}

// An id that has changed would otherwise linger in the dictionary beside its successor.
TEST_F(FuzzSeeds, NameTheKindAndIdOfEveryCallAndNothingElse) {
    constexpr std::size_t kHeadSize = 2;       // the length, which the fuzzer sets itself
    constexpr std::size_t kKindAndIdSize = 7;  // the kind, then the id packed into five bytes
    std::vector<std::string> kindsAndIds;
    for (const auto& [message, bytes] : kEveryCall)
        kindsAndIds.push_back(AsText(bytes).substr(kHeadSize, kKindAndIdSize));
    EXPECT_THAT(DictionaryEntries(), testing::UnorderedElementsAreArray(kindsAndIds));
}

}  // namespace
}  // namespace tl
