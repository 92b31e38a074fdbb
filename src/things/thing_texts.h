#pragma once

#include <string>

namespace tl {

class General;
class ManageContent;
class Thing;
struct Traits;

// One entry for each trait, each beginning with a blank. Empty for a thing like any other of its kind.
std::string GetTraitsString(const Traits& traits, const ManageContent& content);

// The thing's tooltip, with colour tags and line breaks.
std::string GetDetailsString(const Thing& thing, const General& general);

}  // namespace tl
