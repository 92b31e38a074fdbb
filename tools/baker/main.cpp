/*
 * Bakes art into an asset folder from the command line. main checks the argument count and turns
 * exceptions into a message and exit code 1, while wrong usage gives 2. Run reads the library,
 * bakes the chosen pictures and goes on to the clean-up and the sheet only if the bake left no
 * errors.
 */
#include <fmt/core.h>

#include <regex>

#include "baker/bakery.h"
#include "baker/contact_sheet.h"

namespace tl {
namespace {

constexpr std::size_t kMostErrorsShown = 12;
constexpr const char* kUsage =
    "usage: baker ART_FOLDER ASSET_FOLDER [PATTERN SHEET.png]\n"
    "Bakes every picture, or only those whose whole name matches the pattern, with a contact sheet of them.\n";

int Run(const std::vector<std::string>& arguments) {
    const Library library(arguments[0]);
    // A changed baker may draw everything differently.
    Bakery bakery(library, arguments[1], std::hash<std::string>()(ReadWholeFile("/proc/self/exe")));
    const bool wantsSheet = arguments.size() > 2;
    const std::regex pattern(wantsSheet ? arguments[2] : ".*");
    const auto files = bakery.Bake([&](const std::string& name) { return std::regex_match(name, pattern); });

    const std::vector<std::string>& errors = bakery.Errors();
    for (std::size_t i = 0; i < std::min(errors.size(), kMostErrorsShown); ++i) fmt::print(stderr, "{}\n", errors[i]);
    // Leaving here keeps a failed bake from removing files or writing a sheet.
    if (!errors.empty()) return 1;

    bakery.RemoveStaleFiles();
    if (wantsSheet) WriteContactSheet(files, arguments[3]);
    fmt::print("{} pictures; {} frames drawn anew\n", files.size(), bakery.BakedCount());
    return 0;
}

}  // namespace
}  // namespace tl

int main(int argc, char** argv) {
    // argc counts the program's own name, so 5 means four arguments. A pattern without a sheet is
    // refused, which lets Run read arguments[3].
    if (argc != 3 && argc != 5) {
        fmt::print(stderr, "{}", tl::kUsage);
        return 2;
    }
    try {
        return tl::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
