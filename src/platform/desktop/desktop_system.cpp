/*
 * Answers questions about the machine from SDL, the network interfaces and a file in the data
 * folder. Each failure ends in a fallback value or a warning in the log.
 */
#include "platform/desktop/desktop_system.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <random>

#include "platform/desktop/sdl_handles.h"
#include "platform/files.h"
#include "platform/log.h"

namespace tl {
namespace {

constexpr std::string_view kDeviceIdFile = "device_id.txt";

std::uint64_t Entropy() {
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

}  // namespace

// Only the language of the first preferred locale is given, without its country.
std::string DesktopSystem::Locale() const {
    const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    return locales && locales->language ? locales->language : "en";
}

std::string DesktopSystem::DeviceId() const {
    // An empty file counts as no id, and a new one is drawn.
    if (const auto stored = dataFolder_.Read(kDeviceIdFile); stored && !stored->empty()) return *stored;
    std::string id = fmt::format("{:016x}{:016x}", Entropy(), Entropy());
    // The new id is still returned when it cannot be stored, but the next call then draws another.
    if (!dataFolder_.Write(kDeviceIdFile, id)) log_.Warning("The device id could not be stored");
    return id;
}

Reachability DesktopSystem::NetworkReachability() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::None;
    const Owned<ifaddrs, freeifaddrs> interfaces(first);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // One running interface besides the loopback is enough; whether anything answers beyond it
        // is not tried.
        if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return Reachability::LocalNetwork;
    }
    return Reachability::None;
}

void DesktopSystem::OpenUrl(std::string_view url) {
    if (SDL_OpenURL(std::string(url).c_str()) != 0) log_.Warning("Could not open {}: {}", url, SDL_GetError());
}

std::uint64_t DesktopSystem::RandomSeed() {
    return Entropy();
}

}  // namespace tl
