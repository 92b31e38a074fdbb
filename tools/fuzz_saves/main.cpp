// Feeds damaged saves and replays to the reader and the loader, and plays on with whichever they take. It starts from
// the saves and replays in corpus/, and runs from a copy of them:
//
//     source scripts/setup.sh && build fuzz && fuzz fuzz_saves 600

#include <algorithm>
#include <array>
#include <limits>
#include <random>

#include "net/saves/replay.h"
#include "support/saves/fuzz_seeds.h"
#include "support/saves/record_walk.h"
#include "support/saves/saved_match.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace tl {
namespace {

using Dice = std::mt19937;

// The seeds of corpus/ as this build makes them, from which a change that leaves a file unreadable starts again.
std::vector<std::string> MakeSamples() {
    std::vector<std::string> samples;
    for (auto& [name, bytes] : MakeFuzzSeeds()) samples.push_back(std::move(bytes));
    return samples;
}

// Mostly at or near the edge of what the loader takes.
int OddNumber(int former, Dice& dice) {
    constexpr std::array kEdges{100,       1000,       5000,          100'000,       220'000,
                                1'000'000, 10'000'000, 1'000'000'000, 2'000'000'000, std::numeric_limits<int>::max()};
    const int edge = kEdges[dice() % kEdges.size()];
    switch (dice() % 6) {
        case 0: return edge;
        case 1: return -edge;
        case 2: return static_cast<int>(dice() % edge);
        case 3: return static_cast<int>(dice() % 210);
        case 4: return static_cast<int>(dice() % 10) - 1;
        default: return former ^ (1 << dice() % 16);
    }
}

void Bend(const nrbf::Member::Value& member, Dice& dice) {
    if (int* const* number = std::get_if<int*>(&member)) **number = OddNumber(**number, dice);
    if (std::uint8_t* const* byte = std::get_if<std::uint8_t*>(&member)) **byte = dice() % 10;
    if (std::vector<int>* const* found = std::get_if<std::vector<int>*>(&member)) {
        std::vector<int>& list = **found;
        if (list.empty() || dice() % 8 == 0) list.resize(dice() % (list.size() + 2));
        if (list.empty()) return;
        int& entry = list[dice() % list.size()];
        entry = OddNumber(entry, dice);
    }
}

// A changed byte seldom gets past the reader, so most changes are made to the values of a well-formed file.
template <typename Root>
bool BendValues(std::string& bytes, Dice& dice) {
    std::optional<Root> root = nrbf::Read<Root>(bytes);
    if (!root) return false;
    std::vector<nrbf::Member::Value> members;
    ForEachMember(nrbf::RecordRef::To(*root), [&](const std::string&, const auto& value) { members.push_back(value); });
    for (auto left = 1 + dice() % 3; left > 0; --left) Bend(members[dice() % members.size()], dice);
    bytes = nrbf::Write(std::move(*root));
    return true;
}

void Try(std::string_view bytes) {
    static SavedMatch match;
    match.log.Clear();
    match.general.SetSeed(0);
    if (!match.LoadFile(bytes) && !match.WatchFile(bytes)) return;

    match.general.UnPause();
    match.Play(2600, 200);
    match.SaveFile();
    match.general.QuitLevel();
}

}  // namespace
}  // namespace tl

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    static const std::vector<std::string> samples = tl::MakeSamples();
    tl::Dice dice(seed);
    if (dice() % 3 == 0) return LLVMFuzzerMutate(data, size, maxSize);

    std::string bytes(data, data + size);
    if (!tl::BendValues<tl::GameState>(bytes, dice) && !tl::BendValues<tl::Replay>(bytes, dice)) {
        bytes = samples[dice() % samples.size()];
    }
    bytes.resize(std::min(bytes.size(), maxSize));
    std::ranges::copy(bytes, data);
    return bytes.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tl::Try({reinterpret_cast<const char*>(data), size});
    return 0;
}
