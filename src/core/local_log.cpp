/*
 * Keeps a text snapshot of the match for each recent step and writes the kept ones to a file on
 * demand. UpdateLocalLog adds one entry at the back of entries_ and drops the oldest beyond the
 * limit. SaveLocalLog joins them, oldest first, and leaves them in place, so a second save repeats
 * the steps that are still kept.
 */
#include "core/local_log.h"

#include <fmt/core.h>

#include "content/thing_type.h"
#include "core/general.h"
#include "platform/files.h"
#include "platform/log.h"
#include "things/thing.h"

namespace tl {
namespace {

constexpr std::size_t kKeptSteps = 40;

std::string Describe(const Thing& thing) {
    const Thing* target = thing.targetThing.Get();
    const std::string targetText = target ? fmt::format("{}(pid: {}) ", target->thingType->name, target->permaId) : "-";
    // (-1, -1) stands for an empty movement list.
    const V2Int nextPoint = thing.movementList.empty() ? V2Int{-1, -1} : thing.movementList.front().pos;
    return fmt::format("{} pid {} cpos: {} targetth: {} mlist[0]: {} xp {}/{} HBD {:d} prevThingPid {}\n",
                       thing.thingType->name, thing.permaId, thing.currentPos.ToStringCustom(), targetText,
                       nextPoint.ToStringCustom(), thing.xp, thing.xpMax, thing.hasBeenDestroyed,
                       thing.preLevelUpThingPid);
}

}  // namespace

void LocalLog::UpdateLocalLog() {
    if (!general_.developer.recordLocalLog) return;

    // The reference stays valid while the entry is filled, since the deque does not change until
    // the last line, which removes from the front and not this entry at the back.
    std::string& entry =
        entries_.emplace_back(fmt::format("gst {} lst {}\n", general_.gameStepId, general_.currentLockStepId));
    for (const Thing* thing : general_.allThings) entry += Describe(*thing);
    entry += "orders\n";
    for (const Order& order : general_.orders.History()) entry += "o: " + order.ToStringCustom() + "\n";
    // The 41st entry pushes out the first, so 40 remain.
    if (entries_.size() > kKeptSteps) entries_.pop_front();
}

void LocalLog::SaveLocalLog(Files& dataFolder, std::string_view folderName, int sessionRandomNumber) const {
    general_.listener.OnNetworkLog("Saving locallog...");
    std::string text;
    for (const std::string& entry : entries_) text += "\n" + entry;
    const std::string fileName = fmt::format("locallog_{}.txt", sessionRandomNumber);
    if (!text.empty() && !dataFolder.Append(fileName, text)) {
        general_.log.Error("Could not write {}", fileName);
        return;
    }
    general_.listener.OnNetworkLog(fmt::format("Locallog is saved in {}", folderName));
}

}  // namespace tl
