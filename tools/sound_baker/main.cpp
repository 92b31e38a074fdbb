/*
 * Bakes either a piece of music or a set of sound effects, as the extension of the first argument
 * decides. That choice also settles whether the second argument is a sound font or a file of
 * phrases.
 */
#include <fmt/core.h>

#include "sound_baker/effects.h"
#include "sound_baker/score.h"

namespace tl {
namespace {

constexpr const char* kUsage =
    "usage: sound_baker SOUNDS.recipes PHRASES FOLDER\n"
    "       sound_baker PIECE.score SOUND_FONT FILE.ogg   (leaves FILE.mid in the current folder)\n";

void Bake(const std::filesystem::path& source, const std::filesystem::path& instruments,
          const std::filesystem::path& destination) {
    const std::vector<Statement> statements = ReadStatements(source);
    if (source.extension() == ".score") return BakeScore(statements, instruments, destination);
    // The phrases go in front, because BakeEffects knows just those it has already passed.
    std::vector<Statement> recipes = ReadStatements(instruments);
    recipes.insert(recipes.end(), statements.begin(), statements.end());
    BakeEffects(recipes, destination);
}

}  // namespace
}  // namespace tl

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "{}", tl::kUsage);
        return 2;
    }
    // Failures while reading or baking end here with exit code 1; a wrong number of arguments
    // gives 2.
    try {
        tl::Bake(argv[1], argv[2], argv[3]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
}
