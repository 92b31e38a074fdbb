#pragma once

#include <memory>

#include "platform/fonts.h"

namespace tl {

class Log;

// The machine's installed fonts. One that cannot be opened is logged and has no letters.
std::unique_ptr<Fonts> OpenSdlFonts(Log& log);

}  // namespace tl
