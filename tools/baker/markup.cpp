/*
 * Turns XML text into a tree of nodes by recursive descent. Content gathers siblings up to the
 * closing tag of their parent, and Element reads one tag and calls Content for what lies inside
 * it. Both eat the text from the front of one shared view, so each call starts where the last one
 * stopped. Any mistake throws an ArtError that quotes up to 80 characters of what is left.
 */
#include <algorithm>

#include "baker/node.h"

namespace tl {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// Reads the plain XML that people write by hand: elements, attributes, comments and character data.
class MarkupReader {
public:
    explicit MarkupReader(std::string_view text) : rest_(text) {}

    // An empty parentTag means the outermost level, the one place where the text may end without a
    // closing tag.
    std::vector<Node> Content(const std::string& parentTag) {
        std::vector<Node> nodes;
        while (!rest_.empty()) {
            // The longer openings must be tried first, since a plain "<" would match them too.
            if (Take("<!--")) {
                Through("-->");
            } else if (Take("<?")) {
                Through("?>");
            } else if (Take("</")) {
                if (Through(">") != parentTag) Fail("<" + parentTag + "> is not closed");
                return nodes;
            } else if (Take("<")) {
                nodes.push_back(Element());
            } else if (const std::string text = Until("<"); text.find_first_not_of(kBlanks) != std::string::npos) {
                // Kept with the blanks around it. Text of blanks alone makes no node, so
                // indentation between elements leaves no trace.
                nodes.push_back({.text = text});
            }
        }
        if (!parentTag.empty()) Fail("<" + parentTag + "> is not closed");
        return nodes;
    }

private:
    Node Element() {
        Node node{.tag = Until(" \t\r\n/>")};
        while (true) {
            // At the end of the text the search finds nothing, and min then drops what is left
            // instead of cutting past the end.
            rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
            if (Take("/>")) return node;
            if (Take(">")) break;
            // The equals sign and a double quote must follow the key directly: a="1" is read, a =
            // "1" is refused.
            std::string key = Until("= <>");
            if (!Take("=\"")) Fail("an attribute of <" + node.tag + "> has no value");
            node.attributes.emplace_back(std::move(key), Through("\""));
        }
        node.children = Content(node.tag);
        return node;
    }

    bool Take(std::string_view word) {
        if (!rest_.starts_with(word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    std::string Until(std::string_view anyOf) {
        std::string taken(rest_.substr(0, rest_.find_first_of(anyOf)));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string Through(std::string_view end) {
        const std::size_t length = rest_.find(end);
        if (length == std::string_view::npos) Fail(std::string(end) + " is missing");
        std::string taken(rest_.substr(0, length));
        rest_.remove_prefix(length + end.size());
        return taken;
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw ArtError(what + " before: " + std::string(rest_.substr(0, 80)));
    }

    std::string_view rest_;
};

}  // namespace

std::vector<Node> ParseMarkup(std::string_view text) {
    return MarkupReader(text).Content("");
}

}  // namespace tl
