// Plays any crowd of callers against the host's door, as its transport would: calls real and forged, from one machine
// and from thousands, handshakes that end, callers that leave, the seat and time that passes. Whatever happens, the
// door must keep its table (see DoorTrial). It starts from the inputs in corpus/:
//
//     source scripts/setup.sh && build fuzz && fuzz fuzz_door 600
//
// An input that breaks a rule is told step by step, with what the door answered and how its places stood, by
//
//     TRACTLORDS_NARRATE=1 build/fuzz/fuzz_door build/fuzz/crash-...

#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>

#include "fuzz_door/door_trial.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tl::DoorTrial trial;
    if (std::getenv("TRACTLORDS_NARRATE"))
        trial.narrate = [](std::string_view line) { fmt::print(stderr, "{}\n", line); };
    if (const std::optional<std::string> fault = trial.Run({reinterpret_cast<const char*>(data), size})) {
        fmt::print(stderr, "{}\n", *fault);
        std::abort();
    }
    return 0;
}
