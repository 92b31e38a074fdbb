#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace tl {

// Where the pictures, sounds, film and translations that the build baked lie, found from the program's own place and
// never from where it was built: an installed game keeps them in its share folder beside its bin folder, and a game
// in its build folder finds them through the link that the build leaves beside it. So an installed game can be moved.
struct AssetFolder {
    struct Place {
        std::string path;
        std::string fault;  // what is wrong there, in the player's words; empty where the assets are whole
    };

    std::string path;  // where they lie, or the first place looked at when none holds them whole
    bool whole = false;
    std::vector<Place> placesLooked;
    // For the player and the console, when they are not whole: where the game looked and what it missed there.
    std::string Complaint() const;
};

// The file of the running program, resolved.
std::string ProgramPath();
// The indispensable files must not only be there at their listed sizes, as every listed file must, but read whole and
// decode as what they are: the game cannot start without them.
AssetFolder FindAssetFolder(const std::string& programPath, std::span<const Indispensable> indispensable = {});
// The running program's asset folder, or where it should be when it is not there.
std::string AssetFolderPath();

}  // namespace tl
