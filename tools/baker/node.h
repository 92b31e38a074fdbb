#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tl {

// A mistake in the art's sources. It ends the bake.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An SVG element, or a line of a recipe read as one. Character data is a node without a tag.
struct Node {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Node> children;
    std::string text;

    const std::string* Find(std::string_view key) const {
        for (const auto& [name, value] : attributes) {
            if (name == key) return &value;
        }
        return nullptr;
    }
};

// The outermost elements of an XML text.
std::vector<Node> ParseMarkup(std::string_view text);

// The declarations of a recipe file: the tag is the keyword, "id" the name, the children what is placed.
std::vector<Node> ParseRecipes(std::string_view text);

}  // namespace tl
