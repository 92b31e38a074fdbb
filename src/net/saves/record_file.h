#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "core/general.h"
#include "net/nrbf/nrbf.h"
#include "net/saves/inspection.h"
#include "net/saves/load_failure.h"
#include "platform/files.h"
#include "platform/log.h"

namespace tl {

// A file is refused unread above this size. The largest that play makes, a save of three computer factions on the
// largest map after half an hour, takes 0.59 MB, and the replay of that match 0.45 MB; a replay grows by about 0.9 MB
// for each further hour at 60 frames a second. Eight megabytes leave room for far longer and busier matches, while a
// file of junk can cost the reader no more than a few times as much.
inline constexpr std::size_t kLargestReadableFile = 8 << 20;

// The root record of a file, if that match can take the place of the present one. It touches nothing but the log.
template <typename Root>
std::variant<Root, LoadFailure> ReadPlayable(const Files& dataFolder, std::string_view path, const General& general) {
    const auto refuse = [&](LoadFailure failure, std::string_view reason) {
        general.log.Warning("Cannot load {}: {}", path, reason);
        return failure;
    };
    if (general.isNetworkGame) return refuse(LoadFailure::NetworkMatch, "the other player would play on without it");

    const auto isTooLarge = [](std::size_t size) { return size > kLargestReadableFile; };
    const std::optional<std::size_t> size = dataFolder.SizeOf(path);
    if (size && isTooLarge(*size)) return refuse(LoadFailure::Damaged, "it is far larger than any match makes");
    // The file may have grown in the meantime.
    const std::optional<std::string> bytes = dataFolder.ReadStart(path, kLargestReadableFile + 1);
    if (!bytes) return refuse(LoadFailure::Missing, "it cannot be opened");
    if (isTooLarge(bytes->size())) return refuse(LoadFailure::Damaged, "it is far larger than any match makes");

    std::string problem;
    std::optional<Root> root = nrbf::Read<Root>(*bytes, &problem);
    if (!root) return refuse(LoadFailure::Damaged, problem);
    if (const auto fault = FindFault(*root, general.content)) return refuse(LoadFailure::Damaged, *fault);
    return std::move(*root);
}

}  // namespace tl
