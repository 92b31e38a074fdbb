/*
 * Turns a Message into bytes and back, with one set of Fields functions for both directions, so
 * that both keep the same order. The wire holds the body's length, the kind, the call's id,
 * objectId, netId and then the arguments. kCallForms ties each call to its kind and argument type,
 * which tells the reader what to expect. Failures are asked for at the end, not after each field.
 */
#include "net/lockstep/messages.h"

#include <algorithm>
#include <array>
#include <concepts>

#include "net/lockstep/wire.h"

namespace tl {
namespace {

constexpr std::size_t kCommandKind = 5;
constexpr std::size_t kBroadcastKind = 2;

// Gives a variant that already holds the right alternative, as reading only fills in the one that
// is there.
template <typename Arguments>
Message::Arguments Blank() {
    return Arguments{};
}

struct CallForm {
    Call call;
    std::string_view name;
    std::size_t kind;
    Message::Arguments (*blankArguments)();
};

constexpr std::array<CallForm, 9> kCallForms{{
    {Call::CmdSetPlayerReadyToStart, "CmdSetPlayerReadyToStart", kCommandKind, Blank<ReadyToStart>},
    {Call::CmdSendNewSettings, "CmdSendNewSettings", kCommandKind, Blank<NewSettings>},
    {Call::CmdSendReadyToStartConfirmation, "CmdSendReadyToStartConfirmation", kCommandKind, Blank<Confirmation>},
    {Call::CmdSendNewSettingsConfirmation, "CmdSendNewSettingsConfirmation", kCommandKind, Blank<Confirmation>},
    {Call::CmdSetPlayerReady, "CmdSetPlayerReady", kCommandKind, Blank<PlayersTurn>},
    {Call::CmdSendConfirmation, "CmdSendConfirmation", kCommandKind, Blank<Confirmation>},
    {Call::RpcSetPlayerReadyToStart, "RpcSetPlayerReadyToStart", kBroadcastKind, Blank<ReadyToStart>},
    {Call::RpcSendNewSettings, "RpcSendNewSettings", kBroadcastKind, Blank<NewSettings>},
    {Call::RpcSetPlayerReady, "RpcSetPlayerReady", kBroadcastKind, Blank<PlayersTurn>},
}};

// Null for an id that is not in the table. NameOf and IsCommand do not test for that, so they may
// be given only listed calls, such as ReadMessage returns.
const CallForm* FormOf(Call call) {
    const auto* form = std::ranges::find(kCallForms, call, &CallForm::call);
    return form == kCallForms.end() ? nullptr : form;
}

// A record is const when it is written, and not when it is read.
template <typename Record, typename Plain>
concept Is = std::same_as<const Record, const Plain>;

// The comma fold runs from left to right, so the order of the arguments is the order on the wire.
void Numbers(auto& wire, auto&... fields) {
    (wire.Field(fields), ...);
}

void Integers(auto& wire, auto& list) {
    wire.Array(list, [&](auto& value) { wire.Field(value); });
}

// A missing array travels as an empty one.
void Ids(WireWriter& wire, const std::optional<std::vector<int>>& ids) {
    const std::vector<int> none;
    Integers(wire, ids ? *ids : none);
}

void Ids(WireReader& wire, std::optional<std::vector<int>>& ids) {
    // A list that was missing when sent comes back present but empty, since the wire does not tell
    // the two apart.
    Integers(wire, ids.emplace());
}

void Fields(auto& wire, Is<GameSettings> auto& settings) {
    Numbers(wire, settings.mapSize, settings.difficulty, settings.multiplayerSeedIsFixed, settings.multiplayerSeed,
            settings.gameStepsPerLockStepInitial, settings.gameModeId, settings.checkSumDetailLevel);
}

void Fields(auto& wire, Is<Order> auto& order) {
    Numbers(wire, order.stepId, order.playerNetId, order.orderType, order.i1, order.i2, order.b, order.xTimesK,
            order.yTimesK);
    Ids(wire, order.ids);
    Numbers(wire, order.gamestepItWasReceived, order.networkAverage, order.runtimeAverage);
}

void Fields(auto& wire, Is<SentCheckSum> auto& checkSum) {
    wire.Field(checkSum.sum);
    wire.Text(checkSum.str);
    wire.Field(checkSum.gameStepId);
}

void Fields(auto& wire, Is<ReadyToStart> auto& ready) {
    wire.Field(ready.raceId);
}

void Fields(auto& wire, Is<NewSettings> auto& news) {
    Fields(wire, news.settings);
    Integers(wire, news.raceIds);
}

void Fields(auto& wire, Is<Confirmation> auto& confirmation) {
    wire.Field(confirmation.confirmer);
}

void Fields(auto& wire, Is<PlayersTurn> auto& turn) {
    wire.Field(turn.stepId);
    Fields(wire, turn.order);
    wire.Array(turn.checkSums, [&](auto& checkSum) { Fields(wire, checkSum); });
}

// All that follows the call's id.
void Fields(auto& wire, Is<Message> auto& message) {
    Numbers(wire, message.objectId, message.netId);
    // This follows whichever alternative the message holds, so that must be the one its call has
    // in kCallForms.
    std::visit([&](auto& arguments) { Fields(wire, arguments); }, message.arguments);
}

}  // namespace

std::string_view NameOf(Call call) {
    return FormOf(call)->name;
}

bool IsCommand(Call call) {
    return FormOf(call)->kind == kCommandKind;
}

std::optional<std::string> WriteMessage(const Message& message) {
    WireWriter body;
    body.Field(message.call);
    Fields(body, message);

    WireWriter head;
    // The body is written first because its length leads the message. That length counts neither
    // itself nor the kind.
    head.Fixed16(body.Bytes().size());
    head.Fixed16(FormOf(message.call)->kind);
    if (head.HasFailed() || body.HasFailed()) return std::nullopt;
    return head.Bytes() + body.Bytes();
}

std::optional<Message> ReadMessage(std::string_view bytes) {
    WireReader wire(bytes);
    const std::size_t bodyLength = wire.Fixed16();
    const std::size_t kind = wire.Fixed16();
    if (bodyLength != wire.Remaining()) return std::nullopt;

    const CallForm* form = FormOf(static_cast<Call>(wire.Packed()));
    // A known id is not enough: RpcSetPlayerReady under the command kind is refused.
    if (!form || form->kind != kind) return std::nullopt;

    Message message{.call = form->call, .arguments = form->blankArguments()};
    Fields(wire, message);
    // A body can have the length it states and still hold too few or too many bytes for its call.
    if (wire.HasFailed() || wire.Remaining() > 0) return std::nullopt;
    return message;
}

}  // namespace tl
