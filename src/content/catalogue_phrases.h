#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tl {

class ManageContent;

// A text of a catalogue record, with the key that it is translated by.
struct CatalogueText {
    std::string key;
    std::string* text = nullptr;
    int charLimit = 0;
};

// The texts of one catalogue, whose keys all start with the family's word.
struct PhraseFamily {
    std::string_view word;
    std::string_view noteForTranslators;
    std::vector<CatalogueText> texts;
};

// The one list by which the catalogues' texts enter the phrase table and return from it translated.
std::vector<PhraseFamily> CataloguePhrases(ManageContent& content);

}  // namespace tl
