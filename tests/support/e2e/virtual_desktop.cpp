/*
 * Starts an Xvfb server in a temporary folder, works its pointer and keys through xdotool and
 * reads the screen from its frame buffer file. The constructor returns once the server has written
 * its display number, from which the DISPLAY setting is made for Operate and for other programs.
 * The members' order matters, as the server's command line needs the size and the folder. The
 * destructor stops the server before it removes the folder that the server writes to.
 */
#include "support/e2e/virtual_desktop.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/e2e/patience.h"

namespace tl {
namespace {

constexpr std::string_view kServerOutput = "display.log";
constexpr std::string_view kFrameBuffer = "Xvfb_screen0";

std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "tractlords-desktop-XXXXXX";
    // mkdtemp replaces the X's within the string itself, so path then holds the real name.
    EXPECT_TRUE(mkdtemp(path.data())) << "No temporary folder could be made";
    return path;
}

// Once it listens, the server writes the number of the free display that it has found on a line of its own.
std::optional<std::string> DisplayNumberIn(const std::string& output) {
    std::istringstream lines(output);
    // A line that ends with the file instead of a line break may be half written: of "12" only the
    // "1" may be there yet. Such a line is left for the next poll.
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return line;
    }
    return std::nullopt;
}

}  // namespace

VirtualDesktop::VirtualDesktop(Resolution screenSize)
    : size(screenSize),
      folder(MakeTemporaryFolder()),
      server_({.words = {"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", size.width, size.height),
                         "-fbdir", folder.Location(), "-nocursor", "-noreset", "-nolisten", "tcp"},
               .outputPath = PathOf(kServerOutput)}) {
    std::optional<std::string> number;
    Await("the display", [&] {
        const std::string output = folder.Read(kServerOutput).value_or("");
        // If the server has ended, this failure also stops Await, and no number is found.
        EXPECT_FALSE(server_.ExitCode()) << "Xvfb would not start: " << output;
        return (number = DisplayNumberIn(output)).has_value();
    });
    displayVariable_ = "DISPLAY=:" + number.value_or("none");
}

VirtualDesktop::~VirtualDesktop() {
    server_.Stop(SIGTERM);
    std::filesystem::remove_all(folder.Location());
}

void VirtualDesktop::Operate(const std::string& gesture) {
    if (testing::Test::HasFailure()) return;
    EXPECT_EQ(std::system(fmt::format("{} xdotool {}", displayVariable_, gesture).c_str()), 0) << gesture;
}

// The server keeps its screen in a file that ends with the pixels, each as blue, green, red and a spare byte.
Pixmap VirtualDesktop::Screenshot() const {
    Pixmap picture(size.width, size.height);
    const std::string file = folder.Read(kFrameBuffer).value_or("");
    // Counted back from the end of the file, the pixels are found without knowing how long the
    // header is.
    const std::size_t length = picture.pixels.size() * sizeof(Pixel);
    // A missing or short file would make the subtraction below wrap around.
    if (file.size() < length) return picture;

    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data() + file.size() - length);
    for (Pixel& pixel : picture.pixels) {
        // The bytes 10, 20, 30, 0 become red 30, green 20, blue 10, and the spare byte is replaced
        // by full opacity.
        pixel = {bytes[2], bytes[1], bytes[0], 255};
        bytes += sizeof(Pixel);
    }
    return picture;
}

std::string VirtualDesktop::PathOf(std::string_view name) const {
    return fmt::format("{}/{}", folder.Location(), name);
}

}  // namespace tl
