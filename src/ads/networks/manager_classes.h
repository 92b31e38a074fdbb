#pragma once

#include <string>
#include <string_view>

#include "ads/mediation/iad_manager.h"

namespace tl {

class AdScene;
class NetworkManager;

// A manager class, as a configuration names it.
struct ManagerClass {
    std::string_view name;
    EADSDKType sdkType;
    std::string_view sdkTypeName;
    EADStyle style;
    NetworkManager& (*create)(AdScene& scene);
    NetworkManager& (*instance)(AdScene& scene);
};

// Null when there is no such class.
const ManagerClass* FindManagerClass(std::string_view name);
const ManagerClass* FindManagerClass(EADSDKType sdkType);

// The number, for a type that no manager has.
std::string NameOf(EADSDKType sdkType);

}  // namespace tl
