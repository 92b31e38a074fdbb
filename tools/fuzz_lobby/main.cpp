// Plays the lobby's conversation between a host and a joiner on a network that the input scripts: strangers who call
// and say anything, a line that lags or is cut, a host of its own for the joiner, and time that passes. Whatever
// happens, the two games must keep the lobby's rules (see LobbyTrial). It starts from the scripts in corpus/:
//
//     source scripts/setup.sh && build fuzz && fuzz fuzz_lobby 600
//
// A script that breaks a rule is told step by step, with what each game took in and sent, by
//
//     TRACTLORDS_NARRATE=1 build/fuzz/fuzz_lobby build/fuzz/crash-...

#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>

#include "fuzz_lobby/lobby_trial.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tl::LobbyTrial trial;
    if (std::getenv("TRACTLORDS_NARRATE"))
        trial.narrate = [](std::string_view line) { fmt::print(stderr, "{}\n", line); };
    if (const std::optional<std::string> fault = trial.Run({reinterpret_cast<const char*>(data), size})) {
        fmt::print(stderr, "{}\n", *fault);
        std::abort();
    }
    return 0;
}
