/*
 * Turns a text file into statements. A line that starts with a space adds a row to the statement
 * above it, and any other line opens a new one. Words are separated by spaces alone, and numbers
 * stay text until a setting is asked for.
 */
#include "sound_baker/source.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tl {
namespace {

// Only a word with text on both sides of a single "=" becomes a setting; "a=" or "a=b=c" stays a
// plain word. The plain words form the first row, ahead of the indented ones.
Statement Heading(const Words& words) {
    if (words.size() < 2) throw SoundError("a name is missing after " + words.front());
    Statement statement{.keyword = words[0], .name = words[1]};
    Words rest;
    for (auto word = words.begin() + 2; word != words.end(); ++word) {
        if (const Words halves = Split(*word, '='); halves.size() == 2) {
            statement.settings[halves[0]] = halves[1];
        } else {
            rest.push_back(*word);
        }
    }
    if (!rest.empty()) statement.rows.push_back(rest);
    return statement;
}

}  // namespace

// The fallback is for a missing key only; a malformed number still throws.
double Statement::Setting(const std::string& key, double otherwise) const {
    return settings.contains(key) ? Number(settings.at(key)) : otherwise;
}

std::vector<Statement> ReadStatements(const std::filesystem::path& file) {
    std::vector<Statement> statements;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        const Words words = Split(line, ' ');
        // A "#" counts only at the start of a line, so notes like f#5 are left alone.
        if (words.empty() || words.front().starts_with('#')) continue;
        if (line.starts_with(' ') && !statements.empty()) {
            statements.back().rows.push_back(words);
        } else {
            statements.push_back(Heading(words));
        }
    }
    // A file that cannot be opened yields no lines and ends here too.
    if (statements.empty()) throw SoundError("there is nothing in " + file.string());
    return statements;
}

Words Split(std::string_view text, char separator) {
    Words words;
    std::istringstream stream{std::string(text)};
    for (std::string word; std::getline(stream, word, separator);) {
        // Dropping empty words lets several spaces in a row count as one.
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

double Number(const std::string& word) {
    char* end = nullptr;
    const double number = std::strtod(word.c_str(), &end);
    // The whole word has to be used up, so "12x" is refused. An empty word needs its own test,
    // since there the end is reached at once.
    if (word.empty() || *end != '\0') throw SoundError("not a number: " + word);
    return number;
}

}  // namespace tl
