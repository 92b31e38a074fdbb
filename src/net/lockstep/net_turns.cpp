#include <algorithm>
#include <utility>

#include "core/general.h"
#include "core/local_log.h"
#include "net/lockstep/net.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace tl {
namespace {

constexpr int kInitialLockStepTurnLength = 160;
// A turn's message vouches for the match as it stood two turns before, which the other peer has surely reached.
constexpr int kCheckSumLag = 2;
// A peer that has stopped, or whose turns are all refused, leaves game time standing too: these are real time.
constexpr std::int64_t kWaitWorthTelling = 3'000'000;
constexpr std::int64_t kLongestWaitForATurn = 60'000'000;
constexpr std::int64_t kMicrosecondsInASecond = 1'000'000;

// What a player sends in a turn without a command.
const Order kFiller{.orderType = OrderType::Buy, .i1 = -1};

bool IsFiller(const Order& order) {
    return order.orderType == kFiller.orderType && order.i1 == kFiller.i1;
}

int LastCheckedStep(const General& general, int stepId) {
    return *general.gameStepsPerLockstep * (stepId - kCheckSumLag);
}

bool MustCarryCheckSums(int stepId) {
    return stepId > kCheckSumLag;
}

// The game steps of the checksums that a turn's message carries: the one it vouches for, the one before and the
// one after, as far as they exist.
std::vector<int> StepsVouchedFor(const General& general, int stepId) {
    std::vector<int> steps;
    if (!MustCarryCheckSums(stepId)) return steps;
    const int checked = LastCheckedStep(general, stepId);
    for (int step = std::max(1, checked - General::kCheckSumHistoryLength + 1); step <= checked + 1; ++step) {
        steps.push_back(step);
    }
    return steps;
}

}  // namespace

std::optional<int> Net::SecondsWaitingForTheOtherPlayer() const {
    const auto& since = session_.heldAtTheTurnSince;
    const std::int64_t waited = since ? clock_.Microseconds() - *since : 0;
    if (waited < kWaitWorthTelling) return std::nullopt;
    return static_cast<int>(waited / kMicrosecondsInASecond);
}

// Nothing in the rules ends a wait for a turn, and the connection may outlast the other game by far.
void Net::WatchTheTurnGate(bool isHeld) {
    auto& since = session_.heldAtTheTurnSince;
    if (!isHeld) return since.reset();
    const std::int64_t now = clock_.Microseconds();
    if (!since) since = now;
    if (now - *since < kLongestWaitForATurn) return;

    Note("Net: No turn has come from the other player for {} s", kLongestWaitForATurn / kMicrosecondsInASecond);
    since.reset();
    EndMatchWithoutPeer(Farewell::None);
}

bool Net::EveryoneIsConfirmed() const {
    for (int netId = kHostNetId; netId < kHostNetId + session_.nrOfNetPlayers; ++netId) {
        if (!IsPlayerConfirmed(netId)) return false;
    }
    return true;
}

void Net::SendLocalPlayersOrders() {
    UnConfirmEveryone();
    SendOurOrdersForThisTurn();
}

void Net::ConfirmPlayer(int netId, int stepId) {
    PlayerWith(netId).isConfirmed = true;
    PlayerWith(netId).lastTurnReceived = stepId;
}

bool Net::IsPlayerConfirmed(int netId) const {
    return PlayerWith(netId).isConfirmed;
}

void Net::UnConfirmEveryone() {
    for (PlayerNet& player : session_.playerNets) player.isConfirmed = false;
}

void Net::SendOurOrdersForThisTurn() {
    const int stepId = general_.currentLockStepId;
    // The timer starts again at once, so that no time between two sends goes uncounted.
    const int priorTime = GetPriorTime();
    StartTimer();

    Order order = NextOrder();
    order.stepId = stepId;
    order.playerNetId = LocalNetId();
    order.networkAverage = stepId > 1 ? priorTime : kInitialLockStepTurnLength;
    order.runtimeAverage = std::exchange(session_.currentGameFrameRuntime, 0);

    session_.turnUnderway = {.stepId = stepId, .order = std::move(order), .checkSums = CheckSumsForTurn(stepId)};
    SendAsMyself(Call::CmdSetPlayerReady, *session_.turnUnderway);
}

void Net::StartTimer() {
    session_.lastTurnSentAt = clock_.Microseconds();
}

int Net::GetPriorTime() const {
    return static_cast<int>((clock_.Microseconds() - session_.lastTurnSentAt) / 1000);
}

// One order leaves in a turn; the others wait.
Order Net::NextOrder() {
    Order order = kFiller;
    if (auto& queued = general_.orders.myListOfOrders; !queued.empty()) {
        order = std::move(queued.front());
        queued.pop_front();
    }
    std::vector<int>& ids = order.ids ? *order.ids : order.ids.emplace();
    ids.resize(std::min(ids.size(), Order::kMostIds));
    return order;
}

std::vector<SentCheckSum> Net::CheckSumsForTurn(int stepId) const {
    std::vector<SentCheckSum> sent;
    if (!MustCarryCheckSums(stepId)) return sent;
    for (const auto& kept :
         general_.locallyControlledPlayer->CheckSumsUpToGameStep(LastCheckedStep(general_, stepId))) {
        if (kept) sent.push_back({.sum = kept->sum, .str = kept->Str(), .gameStepId = kept->gameStepId});
    }
    return sent;
}

std::optional<std::string_view> Net::ObjectionTo(int netId, const PlayersTurn& turn) {
    if (!session_.netGameHasStarted) return "the match has not started";
    if (netId == LocalNetId() && turn != session_.turnUnderway) return "it is not what we sent";
    // Nobody can take a turn before having ours of the turn before.
    if (turn.stepId != PlayerWith(netId).lastTurnReceived + 1 || turn.stepId > general_.currentLockStepId + 1) {
        return "it is out of turn";
    }
    if (turn.order.ids->size() > Order::kMostIds) return "it selects too much";
    // Later turns' checksums are weighed with the match: wrong ones mean that the peer has parted.
    if (!MustCarryCheckSums(turn.stepId) && !turn.checkSums.empty()) return "it has the wrong number of checksums";
    return std::nullopt;
}

void Net::ReceivePlayersOrders(const Message& message) {
    const int netId = message.netId;
    const auto& turn = std::get<PlayersTurn>(message.arguments);
    if (const auto objection = ObjectionTo(netId, turn)) return Drop(message, *objection);
    if (IsCommand(message.call)) return Relay(Call::RpcSetPlayerReady, message);

    ConfirmPlayer(netId, turn.stepId);
    const bool haveParted = CheckSumsDiffer(netId, turn);
    FileOrder(netId, turn);
    if (haveParted) StopAtMismatch();
    if (link_.IsClient() && netId == kClientNetId) Confirm(Call::CmdSendConfirmation, netId);
}

// A peer that leaves its checksums out, or sends those of other steps, may have changed its match at will.
bool Net::CheckSumsDiffer(int netId, const PlayersTurn& turn) {
    if (turn.checkSums.empty() && general_.currentLockStepId > kCheckSumLag) Note("Checksums length 0");
    if (!MustCarryCheckSums(turn.stepId)) return false;

    const std::vector<int> expected = StepsVouchedFor(general_, turn.stepId);
    if (!std::ranges::equal(turn.checkSums, expected, {}, &SentCheckSum::gameStepId)) {
        Note(
            "Checksum missmatch. Player netid: {} checkLockStepId: {}. Their checksums are not those of game steps {} "
            "to {}. sums cout: {}",
            netId, turn.stepId - kCheckSumLag, expected.front(), expected.back(), turn.checkSums.size());
        return true;
    }

    // Ours may have been let go, when this peer is far ahead in a long turn.
    const int checked = LastCheckedStep(general_, turn.stepId);
    const auto& kept = general_.locallyControlledPlayer->checkSums;
    if (checked > std::ssize(kept) || !kept[checked - 1]) return false;
    const int ours = kept[checked - 1]->sum;
    const int theirs = std::ranges::find(turn.checkSums, checked, &SentCheckSum::gameStepId)->sum;
    if (ours == theirs) return false;

    Note("Checksum missmatch. Player netid: {} checkLockStepId: {}. Our checksum: {}Their checksum: {} sums cout: {}",
         netId, turn.stepId - kCheckSumLag, ours, theirs, turn.checkSums.size());
    return true;
}

void Net::StopAtMismatch() {
    ++general_.checkSumMissMatches;
    general_.Pause();
    general_.localLog.SaveLocalLog(dataFolder_, dataFolder_.Location(), sessionRandomNumber_);
    ShowLogScrollView();
    if (listener) listener->OnCheckSumMismatch();
}

// Whether it is lawful is judged when it comes due, by both peers alike.
void Net::FileOrder(int netId, const PlayersTurn& turn) {
    if (IsFiller(turn.order)) return;
    Order order = turn.order;
    order.stepId = turn.stepId + 1;
    order.playerNetId = netId;
    order.gamestepItWasReceived = general_.gameStepId;
    order.networkAverage = 0;
    order.runtimeAverage = 0;
    general_.orders.File(std::move(order));
}

}  // namespace tl
