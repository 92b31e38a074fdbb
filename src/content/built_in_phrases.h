#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tl {

struct BuiltInPhrase {
    std::string_view key;
    std::string_view english;
    std::optional<int> charLimit;
};

// The words and fragments from which tooltips, statistics and hints are composed.
std::span<const BuiltInPhrase> VocabularyPhrases();

// The captions of the screens' buttons, titles and labels.
std::span<const BuiltInPhrase> ScenePhrases();

// The options and hotkeys, the speech bubbles, the traits, the credits and the names of keys.
std::span<const BuiltInPhrase> InterfacePhrases();

}  // namespace tl
