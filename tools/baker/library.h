#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "baker/node.h"

namespace tl {

// Everything below the art folder: the palette, the parts and the pictures to bake.
class Library {
public:
    explicit Library(const std::filesystem::path& folder);

    const Node& Part(std::string_view name) const;
    const std::string* FindColour(std::string_view name) const;
    const std::vector<const Node*>& Pictures() const { return pictures_; }

private:
    void Read(const std::filesystem::path& file);
    void AddColours(const Node& row);
    void AddPart(Node node);

    std::map<std::string, Node, std::less<>> parts_;
    std::map<std::string, std::string, std::less<>> palette_;
    std::vector<const Node*> pictures_;
};

std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace tl
