#pragma once

#include "engine/text_layout.h"

namespace tl {

// The letters of a text with their boldness and colour. A tag that is unknown or malformed, or that closes
// nothing, stays as text; one left open lasts to the end.
std::vector<TextLayout::Letter> ReadMarkup(std::string_view text, const TextStyle& style);

}  // namespace tl
