#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

// The variables in force at one place in a picture. A value is understood in the scope where it was written,
// so that "skin=skin-" darkens whatever skin was before.
class Scope {
public:
    struct Binding;

    Scope With(std::string name, std::string value) const;
    const Binding* Find(std::string_view name) const;

    // The values of formulas parted by commas.
    std::vector<double> Numbers(std::string_view formulas) const;
    double Number(std::string_view formula) const { return Numbers(formula).front(); }

    // The text with every {formula} worked out.
    std::string Expand(std::string_view text) const;

private:
    std::shared_ptr<const Binding> innermost_;
};

struct Scope::Binding {
    std::string name;
    std::string value;
    Scope outer;
};

}  // namespace tl
