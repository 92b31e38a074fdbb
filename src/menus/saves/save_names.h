#pragma once

#include <string>
#include <string_view>

namespace tl {

// A typed name made fit for a file: whatever could lead out of the folder becomes "-".
std::string Clean(std::string_view typed);

// A file's name without the four letters of its extension, unless that would leave nothing.
std::string ListedName(std::string_view fname);

}  // namespace tl
