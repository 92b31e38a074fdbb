#include "fuzz_lobby/lobby_seeds.h"

#include <cstdint>

#include "fuzz_lobby/lobby_trial.h"

namespace tl {
namespace {

// Writes a script step by step, in the trial's own terms.
class Script {
public:
    enum class Who : std::uint8_t { Both, Host, Joiner };
    // Indexes into the trial's tables of frame lengths and pauses.
    static constexpr std::uint8_t kFrame = 0;
    static constexpr std::uint8_t kLongestListening = 6;  // the longest frame that counts in full as listening
    static constexpr std::uint8_t kSecond = 7;
    static constexpr std::uint8_t kJustBeforePatience = 2;
    static constexpr std::uint8_t kSixSeconds = 4;
    // Indexes into its tables of calls, and of speakers: the first is the joiner speaking of itself.
    static constexpr std::uint8_t kSettingsConfirmation = 0;
    static constexpr std::uint8_t kReadyToStart = 1;
    static constexpr std::uint8_t kTheJoinerItself = 0;
    static constexpr std::uint8_t kTheJoinersLine = LobbyTrial::kStrangers;

    Script& Frames(int count, Who who = Who::Both, std::uint8_t length = kFrame) {
        for (; count > 0; count -= 16)
            Put(Happening::Frames, static_cast<int>(who) + 3 * (std::min(count, 16) - 1), length);
        return *this;
    }
    Script& Pause(std::uint8_t pause) { return Put(Happening::Pause, pause); }
    Script& Call(std::uint8_t stranger) { return Put(Happening::Call, stranger); }
    // A lawful call of the joiner's, undamaged.
    Script& Say(std::uint8_t stranger, std::uint8_t call) {
        return Put(Happening::Say, stranger, call, kTheJoinerItself, 0, 0, 0);
    }
    Script& Babble(std::uint8_t stranger, std::string_view bytes) {
        Put(Happening::Babble, stranger, static_cast<int>(bytes.size()));
        bytes_ += bytes;
        return *this;
    }
    Script& Go(std::uint8_t stranger, std::uint8_t farewell) { return Put(Happening::Go, stranger, farewell); }
    Script& Join() { return Put(Happening::Join); }
    Script& JoinAnother() { return Put(Happening::JoinAnother); }
    // The host's lawful settings, from the host that the script plays.
    Script& Greet() { return Put(Happening::Answer, 0, 1, 0, kTheJoinerItself, 0, 0, 0); }
    Script& Cut() { return Put(Happening::Cut); }
    Script& Change(std::uint8_t size) { return Put(Happening::Change, size, 7); }
    Script& Quit(bool isTheHost) { return Put(Happening::Quit, isTheHost ? 1 : 0, 0); }
    Script& Leave(bool isTheHost) { return Put(Happening::Leave, isTheHost ? 1 : 0); }

    std::string Bytes() const { return bytes_; }

private:
    template <typename... Operands>
    Script& Put(Happening happening, Operands... operands) {
        bytes_ += static_cast<char>(happening);
        (bytes_.push_back(static_cast<char>(operands)), ...);
        return *this;
    }

    std::string bytes_;
};

using Who = Script::Who;

// Long enough for the host to start two seconds after the joiner is ready, and for a few turns after.
constexpr int kFramesToStartAndPlay = 200;
// Enough of the longest frames that count in full, or of longer ones, for either side's patience after the seat.
constexpr int kFramesPastThePatience = 64;

}  // namespace

std::vector<std::pair<std::string, std::string>> MakeLobbySeeds() {
    return {
        {"meet-and-play", Script().Join().Frames(kFramesToStartAndPlay).Bytes()},
        {"silent-stranger", Script()
                                .Call(0)
                                .Frames(1)
                                .Pause(Script::kJustBeforePatience)
                                .Frames(2)
                                .Join()
                                .Frames(kFramesToStartAndPlay)
                                .Bytes()},
        {"nonsense-stranger", Script().Call(1).Babble(1, "\x07\x01nonsense").Frames(2).Join().Frames(20).Bytes()},
        {"two-lawful-strangers", Script()
                                     .Call(0)
                                     .Call(1)
                                     .Say(0, Script::kSettingsConfirmation)
                                     .Say(1, Script::kReadyToStart)
                                     .Frames(2)
                                     .Join()
                                     .Frames(4)
                                     .Bytes()},
        {"a-flood-of-lawful-calls",
         [] {
             Script script;
             script.Join().Frames(3);
             for (int call = 0; call < 100; ++call) script.Say(Script::kTheJoinersLine, Script::kReadyToStart);
             return script.Frames(kFramesToStartAndPlay).Bytes();
         }()},
        // It answers the settings again when they change, but is never ready.
        {"caller-who-answers-once", Script()
                                        .Call(0)
                                        .Say(0, Script::kSettingsConfirmation)
                                        .Frames(kFramesPastThePatience / 2, Who::Host, Script::kLongestListening)
                                        .Change(0)
                                        .Say(0, Script::kSettingsConfirmation)
                                        .Frames(kFramesPastThePatience / 2, Who::Host, Script::kLongestListening)
                                        .Join()
                                        .Frames(kFramesToStartAndPlay)
                                        .Bytes()},
        {"silent-host", Script().JoinAnother().Frames(kFramesPastThePatience, Who::Joiner, Script::kSecond).Bytes()},
        {"host-who-only-greets",
         Script().JoinAnother().Greet().Frames(kFramesPastThePatience, Who::Joiner, Script::kSecond).Bytes()},
        {"host-held-up",
         Script().Join().Frames(1, Who::Joiner).Pause(Script::kSixSeconds).Frames(kFramesToStartAndPlay).Bytes()},
        {"cut-after-the-seat",
         Script().Join().Frames(4).Cut().Frames(kFramesPastThePatience, Who::Both, Script::kLongestListening).Bytes()},
        {"settings-changed", Script().Join().Frames(30).Change(1).Frames(kFramesToStartAndPlay).Bytes()},
        {"match-ended",
         Script().Join().Frames(kFramesToStartAndPlay).Quit(true).Frames(5).Leave(true).Join().Frames(20).Bytes()},
    };
}

}  // namespace tl
