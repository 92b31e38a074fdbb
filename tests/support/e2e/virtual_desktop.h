#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/folder_files.h"
#include "platform/pixmap.h"
#include "platform/screen.h"
#include "support/e2e/process.h"

namespace tl {

// An X display that nobody else uses, with a pointer and a keyboard, and a temporary folder to go with it.
class VirtualDesktop {
public:
    explicit VirtualDesktop(Resolution screenSize);
    ~VirtualDesktop();

    // Works the pointer or the keys, in the words of xdotool.
    void Operate(const std::string& gesture);
    Pixmap Screenshot() const;

    // What a program needs in order to open its window here.
    const std::string& DisplayVariable() const { return displayVariable_; }
    std::string PathOf(std::string_view name) const;

    const Resolution size;
    FolderFiles folder;

private:
    Process server_;
    std::string displayVariable_;
};

}  // namespace tl
