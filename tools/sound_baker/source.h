#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

// A mistake in a sound's source, or a tool that failed. It ends the bake.
class SoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Words = std::vector<std::string>;

// "KEYWORD NAME key=value ... words", with the indented rows below it. Recipes and scores both consist of these.
struct Statement {
    double Setting(const std::string& key, double otherwise) const;

    std::string keyword;
    std::string name;
    std::map<std::string, std::string> settings;
    std::vector<Words> rows;
};

std::vector<Statement> ReadStatements(const std::filesystem::path& file);
Words Split(std::string_view text, char separator);
double Number(const std::string& word);

template <typename Value>
const Value& Named(const std::map<std::string, Value>& known, const std::string& name) {
    const auto found = known.find(name);
    if (found == known.end()) throw SoundError("nothing is called " + name);
    return found->second;
}

}  // namespace tl
