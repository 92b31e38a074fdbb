#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tl {

using Translator = std::function<std::string(std::string_view key)>;

// What a widget says: fixed words, a phrase by its key, or a function. The last two are read anew each frame,
// so they follow a change of language or of state.
class Text {
public:
    Text() = default;
    Text(const char* words) : words_(words) {}
    Text(std::string words) : words_(std::move(words)) {}
    Text(std::string_view words) : words_(words) {}

    template <typename Function>
    requires std::is_invocable_r_v<std::string, Function> Text(Function function) : function_(std::move(function)) {}

    // Looked up through the canvas's `translate`.
    static Text Phrase(std::string_view key) {
        Text text(key);
        text.isKey_ = true;
        return text;
    }

    std::string Read(const Translator& translate) const {
        if (function_) return function_();
        return isKey_ && translate ? translate(words_) : words_;
    }

private:
    std::string words_;
    bool isKey_ = false;
    std::function<std::string()> function_;
};

}  // namespace tl
