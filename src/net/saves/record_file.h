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

// The root record of a file, if that match can take the place of the present one. It touches nothing but the log.
template <typename Root>
std::variant<Root, LoadFailure> ReadPlayable(const Files& dataFolder, std::string_view path, const General& general) {
    const auto refuse = [&](LoadFailure failure, std::string_view reason) {
        general.log.Warning("Cannot load {}: {}", path, reason);
        return failure;
    };
    if (general.isNetworkGame) return refuse(LoadFailure::NetworkMatch, "the other player would play on without it");

    const std::optional<std::string> bytes = dataFolder.Read(path);
    if (!bytes) return refuse(LoadFailure::Missing, "it cannot be opened");

    std::string problem;
    std::optional<Root> root = nrbf::Read<Root>(*bytes, &problem);
    if (!root) return refuse(LoadFailure::Damaged, problem);
    if (const auto fault = FindFault(*root, general.content)) return refuse(LoadFailure::Damaged, *fault);
    return std::move(*root);
}

}  // namespace tl
