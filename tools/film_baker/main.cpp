#include <fmt/core.h>

#include <fstream>
#include <future>

#include "film_baker/film.h"
#include "film_baker/theora_writer.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

// Each frame is painted while the one before it is encoded.
std::string Encoded(const Film& film) {
    TheoraWriter writer(film.width, film.height, film.framesPerSecond);
    std::vector<std::uint32_t> pixels = film.Paint(0);
    for (std::size_t next = 1; next < film.FrameCount(); ++next) {
        auto painted = std::async(std::launch::async, &Film::Paint, &film, next);
        writer.Add(pixels, false);
        pixels = painted.get();
    }
    writer.Add(pixels, true);
    return writer.Bytes();
}

void Bake(const fs::path& artFolder, const fs::path& script, const fs::path& file) {
    const Library library(artFolder);
    const std::vector<Node> declarations = ParseRecipes(ReadWholeFile(script));
    Film film(library, declarations.at(0));

    // Most changes to the art touch nothing that is in the film.
    const fs::path ledger = fs::path(file).replace_extension("ledger");
    const std::string fingerprint =
        std::to_string(film.Fingerprint() ^ std::hash<std::string>()(ReadWholeFile("/proc/self/exe")));
    if (fs::exists(file) && ReadWholeFile(ledger) == fingerprint) {
        return fs::last_write_time(file, fs::file_time_type::clock::now());
    }
    film.DrawCutOuts();
    const std::string bytes = Encoded(film);
    fs::create_directories(file.parent_path());
    // The ledger lets go of the film before it is rewritten, and the film is written under another name and renamed
    // once whole, so that a bake cut short leaves neither half a film under its own name nor a ledger that vouches
    // for a film it had begun to change.
    fs::remove(ledger);
    const fs::path part = fs::path(file) += ".part";
    if (!(std::ofstream(part, std::ios::binary) << bytes << std::flush))
        throw ArtError("cannot write " + part.string());
    fs::rename(part, file);
    std::ofstream(ledger) << fingerprint;
}

}  // namespace
}  // namespace tl

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: film_baker ART_FOLDER SCRIPT.film FILE.ogv\n");
        return 2;
    }
    try {
        tl::Bake(argv[1], argv[2], argv[3]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[2], error.what());
        return 1;
    }
}
