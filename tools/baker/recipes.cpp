/*
 * Reads recipes, where deeper indentation means "placed inside", into nodes of the same kind as
 * markup gives. MeaningfulLines first drops blank lines and comments and joins continued lines.
 * ParseRecipes then makes a declaration of one line and lets ReadPlacements take the indented
 * lines below it, one recursive call for each placement. They share one span that shrinks from the
 * front, so no line is read twice.
 */
#include <span>
#include <sstream>

#include "baker/node.h"

namespace tl {
namespace {

struct Line {
    std::size_t indent;
    std::string text;
};

// A line that ends in a backslash goes on in the next.
std::vector<Line> MeaningfulLines(std::string_view text) {
    std::vector<Line> lines;
    std::istringstream stream{std::string(text)};
    for (std::string line; std::getline(stream, line);) {
        const std::size_t indent = line.find_first_not_of(' ');
        // Skipped before the test for a backslash, so a comment may stand between a line and its
        // continuation.
        if (indent == std::string::npos || line[indent] == '#') continue;
        if (!lines.empty() && lines.back().text.ends_with('\\')) {
            // The blank keeps the joined words apart. The indentation of the first line counts for
            // the whole.
            lines.back().text.back() = ' ';
            lines.back().text += line;
        } else {
            lines.push_back({indent, line.substr(indent)});
        }
    }
    return lines;
}

// Words without a key take the given keys in turn.
void ReadWords(const std::string& line, std::span<const char* const> keys, Node& node) {
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        // Words with a key use up none of the given keys: "tree 10 turn=5 20" gives href=tree,
        // x=10, turn=5 and y=20.
        if (const std::size_t equals = word.find('='); equals != std::string::npos) {
            node.attributes.emplace_back(word.substr(0, equals), word.substr(equals + 1));
        } else if (word == "flip" || word == "fit" || word == "button" || word == "attacks" || word == "walks") {
            node.attributes.emplace_back(word, "1");
        } else if (keys.empty()) {
            throw ArtError("too many words in: " + line);
        } else {
            node.attributes.emplace_back(keys.front(), word);
            keys = keys.subspan(1);
        }
    }
}

Node Placement(const std::string& line) {
    // The "g" makes one child of the line, however many elements it holds.
    if (line.starts_with('<')) return {.tag = "g", .children = ParseMarkup(line)};
    static constexpr const char* kKeys[] = {"href", "x", "y", "scale", "turn"};
    Node node{.tag = "use"};
    ReadWords(line, kKeys, node);
    return node;
}

// Takes the lines deeper than parentIndent. With indents 2, 4, 2 below a declaration, the line at
// 4 goes into the first at 2, and the third line ends that inner call. The reference to
// children.back() stays valid because the inner call adds only to that child's own children.
void ReadPlacements(std::span<const Line>& lines, std::size_t parentIndent, Node& parent) {
    while (!lines.empty() && lines.front().indent > parentIndent) {
        const Line& line = lines.front();
        lines = lines.subspan(1);
        parent.children.push_back(Placement(line.text));
        ReadPlacements(lines, line.indent, parent.children.back());
    }
}

// What follows " : " is a placement on the declaration's own line.
Node Declaration(const std::string& line) {
    static constexpr const char* kKeys[] = {"id", "width", "height"};
    const std::size_t keywordEnd = line.find(' ');
    if (keywordEnd == std::string::npos) throw ArtError("a name is missing after: " + line);
    const std::size_t colon = line.find(" : ");
    Node node{.tag = line.substr(0, keywordEnd)};
    // Cutting at the colon first keeps the placement's words out of the declaration. Without a
    // colon the whole line is kept.
    ReadWords(line.substr(0, colon).substr(keywordEnd), kKeys, node);
    if (colon != std::string::npos) node.children.push_back(Placement(line.substr(colon + 3)));
    return node;
}

}  // namespace

std::vector<Node> ParseRecipes(std::string_view text) {
    const std::vector<Line> all = MeaningfulLines(text);
    std::vector<Node> declarations;
    for (std::span<const Line> lines = all; !lines.empty();) {
        declarations.push_back(Declaration(lines.front().text));
        lines = lines.subspan(1);
        ReadPlacements(lines, 0, declarations.back());
    }
    return declarations;
}

}  // namespace tl
