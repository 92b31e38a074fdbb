// Feeds arbitrary bytes to the reader of network messages. Whatever it accepts must survive being sent on. It starts
// from one message of each call in corpus/, knows each call's kind and id from messages.dict, and runs from a copy
// of the seeds:
//
//     source scripts/setup.sh && build fuzz && fuzz fuzz_messages 600

#include <cstdint>
#include <cstdlib>

#include "net/lockstep/messages.h"
#include "net/lockstep/wire.h"

namespace tl {
namespace {

void ReadAndRelay(std::string_view bytes) {
    const std::optional<Message> message = ReadMessage(bytes);
    if (!message) return;
    const std::optional<std::string> relayed = WriteMessage(*message);
    if (!relayed || ReadMessage(*relayed) != message) std::abort();
}

// Chance would seldom keep the length in step with the body, so the input is also tried behind a true one.
std::string WithLength(std::string_view kindAndBody) {
    constexpr std::size_t kKindSize = 2;
    WireWriter length;
    length.Fixed16(kindAndBody.size() - kKindSize);
    return length.Bytes() + std::string(kindAndBody);
}

}  // namespace
}  // namespace tl

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tl::ReadAndRelay(bytes);
    tl::ReadAndRelay(tl::WithLength(bytes));
    return 0;
}
