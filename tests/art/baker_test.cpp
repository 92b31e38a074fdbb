#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <set>
#include <thread>

#include "baker/bakery.h"
#include "baker/bitmap.h"

namespace tl {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The rebake is stopped once it has rewritten a few pictures, while it is still writing others.
constexpr int kRewrittenBeforeTheStop = 5;

// The baker as the build runs it, saying nothing.
pid_t StartBaker(const fs::path& art, const fs::path& assets) {
    std::string words[] = {TRACTLORDS_BAKER, art.string(), assets.string()};
    char* argv[] = {words[0].data(), words[1].data(), words[2].data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t baker = -1;
    const bool started = posix_spawn(&baker, argv[0], &quiet, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    return started ? baker : -1;
}

int BakeWhole(const fs::path& art, const fs::path& assets) {
    const pid_t baker = StartBaker(art, assets);
    int status = 0;
    return baker > 0 && waitpid(baker, &status, 0) == baker && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The film baker as the build runs it, in files of no more than `room` bytes: the kernel stops it by SIGXFSZ the
// moment it writes past that. Returns how it ended, as waitpid tells it.
int BakeFilm(const fs::path& art, const fs::path& script, const fs::path& film, rlim_t room = RLIM_INFINITY) {
    std::string words[] = {TRACTLORDS_FILM_BAKER, art.string(), script.string(), film.string()};
    char* argv[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};
    const pid_t baker = fork();
    if (baker == 0) {
        const rlimit size{room, room};
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_FSIZE, &size);
        setrlimit(RLIMIT_CORE, &noCore);
        execv(argv[0], argv);
        _exit(127);
    }
    int status = -1;
    return baker > 0 && waitpid(baker, &status, 0) == baker ? status : -1;
}

// Of the pictures, while a baker may be renaming files beside them.
int CountWrittenSince(const fs::path& folder, fs::file_time_type moment) {
    int count = 0;
    std::error_code gone;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        count += entry.path().extension() == ".png" && fs::last_write_time(entry.path(), gone) > moment && !gone;
    }
    return count;
}

// The files below the folder that differ from those below the other, by name or by a single byte.
std::vector<std::string> Differences(const fs::path& folder, const fs::path& other) {
    std::set<std::string> names;
    for (const fs::path& side : {folder, other}) {
        for (const auto& entry : fs::recursive_directory_iterator(side)) {
            if (entry.is_regular_file()) names.insert(relative(entry.path(), side).string());
        }
    }
    std::vector<std::string> differing;
    for (const std::string& name : names) {
        if (!exists(folder / name) || !exists(other / name) ||
            ReadWholeFile(folder / name) != ReadWholeFile(other / name)) {
            differing.push_back(name);
        }
    }
    return differing;
}

// The pictures below the folder that none of the bakes drew as they are.
std::vector<std::string> DrawnByNone(const fs::path& folder, const std::vector<fs::path>& bakes) {
    std::vector<std::string> strays;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".png") continue;
        const fs::path name = relative(entry.path(), folder);
        const std::string content = ReadWholeFile(entry.path());
        if (std::ranges::none_of(bakes, [&](const fs::path& bake) { return ReadWholeFile(bake / name) == content; })) {
            strays.push_back(name.string());
        }
    }
    return strays;
}

struct Baker : testing::Test {
    Baker() { fs::create_directories(folder / "art"); }
    ~Baker() override { fs::remove_all(folder); }

    // Returns how many frames were drawn.
    int Bake(const std::string& recipes, std::size_t edition = 0) {
        std::ofstream(folder / "art/all.recipes") << "colours ink=#000000 red=#ff0000\n"
                                                     "part ball paint=red\n"
                                                     "  <circle r=\"10\" fill=\"paint\"/>\n"
                                                  << recipes;
        const Library library(folder / "art");
        Bakery bakery(library, folder, edition);
        bakery.Bake([](const std::string&) { return true; });
        bakery.RemoveStaleFiles();
        errors = bakery.Errors();
        return bakery.BakedCount();
    }

    fs::path File(const std::string& name) const { return folder / "img" / (name + ".png"); }

    const fs::path folder = fs::temp_directory_path() / ("tractlords_baker_" + std::to_string(getpid()));
    std::vector<std::string> errors;
};

TEST_F(Baker, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    const std::string kept = "picture kept : ball\n";
    EXPECT_EQ(Bake(kept + "picture ui/other : ball\n"), 2);
    EXPECT_EQ(Bake(kept + "picture ui/other : ball\n"), 0);
    EXPECT_EQ(Bake(kept + "picture ui/other : ball paint=red-\n"), 1);
    EXPECT_EQ(Bake(kept + "picture ui/other 50 50 : ball paint=red-\n"), 1);

    EXPECT_EQ(Bake(kept), 0);
    EXPECT_FALSE(exists(File("ui/other")));

    fs::remove(File("kept"));
    EXPECT_EQ(Bake(kept), 1);
    EXPECT_EQ(Bake(kept, 1), 1);
}

// A rebake stopped by a signal, as a build stopped by Ctrl+C stops it, may leave pictures of art that is gone, and
// files written halfway. Once the art is as it was, the next bake must give exactly what a clean bake of that art
// gives.
TEST_F(Baker, MakesGoodWhateverABakeCutShortLeft) {
    const auto writeArt = [&](std::string_view paint) {
        std::ofstream(folder / "art/all.recipes") << "colours ink=#000000 paint=" << paint << "\npart ball\n"
                                                  << "  <circle r=\"10\" fill=\"paint\"/>\n"
                                                  << "picture spin frames=120 : ball 0 0 20\n";
    };
    writeArt("#ff0000");
    ASSERT_EQ(BakeWhole(folder / "art", folder / "clean"), 0);
    ASSERT_EQ(BakeWhole(folder / "art", folder / "built"), 0);

    writeArt("#0000ff");
    ASSERT_EQ(BakeWhole(folder / "art", folder / "blue"), 0);
    std::ofstream(folder / "before_the_rebake").close();
    const fs::file_time_type rebakeBegins = fs::last_write_time(folder / "before_the_rebake");
    const pid_t rebake = StartBaker(folder / "art", folder / "built");
    ASSERT_GT(rebake, 0);
    int status = 0;
    while (waitpid(rebake, &status, WNOHANG) == 0) {
        if (CountWrittenSince(folder / "built/img", rebakeBegins) >= kRewrittenBeforeTheStop) {
            kill(rebake, SIGTERM);
            waitpid(rebake, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(WIFSIGNALED(status)) << "the rebake ended before it could be stopped";
    EXPECT_THAT(DrawnByNone(folder / "built/img", {folder / "clean/img", folder / "blue/img"}), IsEmpty());

    writeArt("#ff0000");
    ASSERT_EQ(BakeWhole(folder / "art", folder / "built"), 0);
    EXPECT_THAT(Differences(folder / "built/img", folder / "clean/img"), IsEmpty());
}

// A film is rewritten in one go, so a rebake stopped by a signal stops it part-way through the writing or not at all.
// The stop here falls within the writing every time: the kernel sends it once the film outgrows the room it is given.
TEST_F(Baker, MakesGoodWhateverAFilmBakeCutShortLeft) {
    const auto writeArt = [&](std::string_view paint) {
        std::ofstream(folder / "art/all.recipes") << "colours ink=#000000 paint=" << paint << "\npart ball\n"
                                                  << "  <circle r=\"10\" fill=\"paint\"/>\n";
    };
    const fs::path script = folder / "roll.film";
    std::ofstream(script) << "film roll 64 48 seconds=2 rate=12\n  ball -20+20*time 0\n";
    const auto film = [&](std::string_view bake) { return folder / bake / "intro.ogv"; };
    const auto bytes = [&](std::string_view bake) { return ReadWholeFile(film(bake)); };
    writeArt("#ff0000");
    ASSERT_EQ(BakeFilm(folder / "art", script, film("clean")), 0);
    ASSERT_EQ(BakeFilm(folder / "art", script, film("built")), 0);

    writeArt("#0000ff");
    ASSERT_EQ(BakeFilm(folder / "art", script, film("blue")), 0);
    const int status = BakeFilm(folder / "art", script, film("built"), fs::file_size(film("blue")) / 2);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the rebake was not stopped while writing";
    const std::string left = bytes("built");
    EXPECT_TRUE(left == bytes("clean") || left == bytes("blue")) << left.size() << " bytes of no whole film are left";

    writeArt("#ff0000");
    ASSERT_EQ(BakeFilm(folder / "art", script, film("built")), 0);
    EXPECT_TRUE(bytes("built") == bytes("clean"))
        << "the film has " << bytes("built").size() << " bytes, and a clean bake's " << bytes("clean").size();
}

TEST_F(Baker, KeepsTheOutlineWeightAndThePivotWhateverTheScale) {
    Bake("picture large pivot=0.25,0 : ball 0 -60 5 line=4\n");
    const Bitmap large = Bitmap::Load(File("large"));
    const Bounds ink = large.Ink();
    EXPECT_EQ(ink.Width(), 2 * 50 + 4);
    EXPECT_NEAR((ink.left + ink.right) / 2, large.Area().Width() / 4, 1);
    EXPECT_EQ((ink.top + ink.bottom) / 2, large.Area().Height() - 60);
}

TEST_F(Baker, NamesTheMistakeAndWhereItLies) {
    const std::pair<std::string, std::string> cases[] = {
        {"picture p : bell", "p: no part is called bell"},
        {"picture p : ball paint=rde", "p: ball: no colour is called rde"},
        {"picture p : ball 2*far", "far is not set"},
        {"picture p : p", "a part contains itself"},
        {"picture p\n  <path d=\"M0 0q1 2 3\"/>", "'q' has 3 numbers"},
    };
    for (const auto& [recipe, complaint] : cases) {
        EXPECT_EQ(Bake(recipe), 0);
        EXPECT_THAT(errors, ElementsAre(HasSubstr(complaint)));
    }
    EXPECT_THROW(Bake("picture ball"), ArtError);
    EXPECT_THROW(Bake("picture p\n  <g><path/>"), ArtError);
}

TEST(Formulas, AValueMeansWhatItMeantWhereItWasWritten) {
    const Scope scope = Scope().With("size", "2").With("twice", "size*2").With("size", "size+8");
    EXPECT_EQ(scope.Expand("M{size-twice*2} {pick(4,1,-twice,3)}h{!(size<twice)}"), "M2 -4h1");
}

}  // namespace
}  // namespace tl
