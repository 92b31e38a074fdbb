/*
 * Reads a folder of SVG and recipe files into named parts and a palette, and lists the pictures
 * among the parts. Names are unique across all files, and a clash ends the load with an error that
 * names the file.
 */
#include "baker/library.h"

#include <fstream>
#include <set>
#include <sstream>

namespace tl {
namespace {

Node CreaturePicture(Node creature) {
    creature.tag = "picture";
    // Added behind the creature's own attributes, which keep their order.
    creature.attributes.insert(creature.attributes.end(),
                               {{"pivot", "0.5,0"}, {"button", "1"}, {"attacks", "1"}, {"walks", "1"}});
    return creature;
}

}  // namespace

Library::Library(const std::filesystem::path& folder) {
    // The set sorts the paths, so the order of pictures does not hang on how the file system lists
    // them.
    const std::set<std::filesystem::path> files(std::filesystem::recursive_directory_iterator(folder), {});
    for (const std::filesystem::path& file : files) {
        try {
            Read(file);
        } catch (const ArtError& error) {
            throw ArtError(file.string() + ": " + error.what());
        }
    }
}

const Node& Library::Part(std::string_view name) const {
    const auto found = parts_.find(name);
    if (found == parts_.end()) throw ArtError("no part is called " + std::string(name));
    return found->second;
}

const std::string* Library::FindColour(std::string_view name) const {
    const auto found = palette_.find(name);
    // Null lets the caller word its own error, unlike Part, which throws.
    return found == palette_.end() ? nullptr : &found->second;
}

void Library::Read(const std::filesystem::path& file) {
    if (file.extension() == ".svg") {
        for (Node& document : ParseMarkup(ReadWholeFile(file))) {
            // The root element is dropped, and each of its children becomes a part.
            for (Node& part : document.children) AddPart(std::move(part));
        }
    } else if (file.extension() == ".recipes") {
        for (Node& declaration : ParseRecipes(ReadWholeFile(file))) {
            if (declaration.tag == "colours") {
                AddColours(declaration);
            } else if (declaration.tag == "creature") {
                AddPart(CreaturePicture(std::move(declaration)));
            } else if (declaration.tag == "part" || declaration.tag == "picture") {
                AddPart(std::move(declaration));
            } else {
                throw ArtError("unknown keyword " + declaration.tag);
            }
        }
    }
}

void Library::AddColours(const Node& row) {
    for (const auto& [name, value] : row.attributes) {
        if (!palette_.emplace(name, value).second) throw ArtError("the palette already has " + name);
    }
}

void Library::AddPart(Node node) {
    if (!node.Find("id")) throw ArtError("a <" + node.tag + "> at the top has no id");
    // Copied out first, because the node is moved into the map on the next line.
    const std::string name = *node.Find("id");
    const auto [entry, isNew] = parts_.emplace(name, std::move(node));
    if (!isNew) throw ArtError("the name " + name + " is taken");
    // Points into the map, so an entry must stay where it is once added.
    if (entry->second.tag == "picture") pictures_.push_back(&entry->second);
}

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace tl
