#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "baker/bakery.h"
#include "baker/bitmap.h"

namespace tl {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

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
