/*
 * Works out the formulas in art, whose variables may hold formulas themselves. A Scope is a chain
 * of bindings that is never changed: With puts a new link in front and shares the rest. Formula
 * reads and calculates in one pass, with one method for each level of precedence, from List down
 * to Term. A variable leads back through its binding into the scope where its value was written,
 * and Expand uses the same path for formulas in braces.
 */
#include "baker/scope.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

#include "baker/node.h"

namespace tl {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The same seeds always give the same number from 0 up to 1.
double Scatter(const std::vector<double>& seeds) {
    std::uint64_t state = 0;
    for (const double seed : seeds) {
        // Seeds count to the thousandth, so 1 and 1.0001 scatter alike. Without the 1 added, a
        // first seed of 0 would leave the state at 0. Overflow simply wraps, as the type is
        // unsigned.
        state = (state + static_cast<std::uint64_t>(std::llround(seed * 1000)) + 1) * 0x9e3779b97f4a7c15;
        state = (state ^ state >> 29) * 0xbf58476d1ce4e5b9;
        state ^= state >> 32;
    }
    return static_cast<double>(state % 100000) / 100000;
}

// Works out arithmetic by recursive descent.
class Formula {
public:
    Formula(std::string_view text, const Scope& scope) : text_(text), rest_(text), scope_(scope) {}

    std::vector<double> Values() {
        std::vector<double> values = List();
        // List ends with a failed Take, which has already dropped trailing spaces, so whatever
        // remains is a real leftover.
        if (!rest_.empty()) Fail("unexpected " + std::string(rest_));
        return values;
    }

private:
    std::vector<double> List() {
        // There is at least one value or an error, which is why front() and values[0] need no
        // check elsewhere.
        std::vector<double> values{Comparison()};
        while (Take(',')) values.push_back(Comparison());
        return values;
    }

    double Comparison() {
        // Gives 1 or 0 and does not chain: in "1<2<3" the second sign is left over and refused.
        const double left = Sum();
        if (Take('<')) return left < Sum();
        if (Take('>')) return left > Sum();
        return left;
    }

    double Sum() {
        // Looping instead of recursing on the right groups from the left: 8-3-2 is 3, not 7.
        for (double value = Product();;) {
            if (Take('+')) {
                value += Product();
            } else if (Take('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Term();;) {
            if (Take('*')) {
                value *= Term();
            } else if (Take('/')) {
                value /= Term();
            } else if (Take('%')) {
                // The result takes the sign of the left side: -7 % 3 is -1.
                value = std::fmod(value, Term());
            } else {
                return value;
            }
        }
    }

    double Term() {
        if (Take('-')) return -Term();
        if (Take('!')) return Term() == 0;
        // Of a list in brackets only the first value counts, so (4,5) is 4.
        if (Take('(')) return Bracketed().front();
        const auto isLetter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
        if (!rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_.front()))) {
            const std::string name(rest_.begin(), std::find_if_not(rest_.begin(), rest_.end(), isLetter));
            rest_.remove_prefix(name.size());
            return Take('(') ? Call(name, Bracketed()) : Variable(name);
        }
        double value = 0;
        // from_chars does not skip blanks; the failed Takes above have done so.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) Fail("a number is missing");
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    std::vector<double> Bracketed() {
        std::vector<double> values = List();
        if (!Take(')')) Fail("a bracket is not closed");
        return values;
    }

    double Variable(const std::string& name) const {
        const Scope::Binding* binding = scope_.Find(name);
        if (!binding) Fail(name + " is not set");
        // Reading the value in the outer scope lets a variable build on its older self. With x=2
        // outside and x=x+1 inside, x is 3; reading it in the inner scope would never end.
        return binding->outer.Number(binding->value);
    }

    double Call(const std::string& name, const std::vector<double>& values) const {
        if (name == "sin") return std::sin(values[0] * kDegree);
        if (name == "cos") return std::cos(values[0] * kDegree);
        if (name == "abs") return std::abs(values[0]);
        if (name == "sqrt") return std::sqrt(values[0]);
        if (name == "floor") return std::floor(values[0]);
        if (name == "min") return *std::min_element(values.begin(), values.end());
        if (name == "max") return *std::max_element(values.begin(), values.end());
        if (name == "rand") return Scatter(values);
        // The first value chooses among the others and wraps round: pick(4, 10, 20, 30) has three
        // choices, 4 % 3 is 1, and the result is 20. An index without choices falls through to the
        // error.
        if (name == "pick" && values.size() > 1) return values[1 + std::lround(values[0]) % (values.size() - 1)];
        Fail("unknown function " + name);
    }

    // Drops spaces even when the sign does not follow; Term and Values depend on that.
    bool Take(char sign) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    [[noreturn]] void Fail(const std::string& what) const { throw ArtError(what + " in " + std::string(text_)); }

    std::string_view text_;
    std::string_view rest_;
    const Scope& scope_;
};

}  // namespace

Scope Scope::With(std::string name, std::string value) const {
    Scope inner;
    inner.innermost_ = std::make_shared<Binding>(Binding{std::move(name), std::move(value), *this});
    return inner;
}

// Goes from the newest binding outwards, so an inner one hides an outer one of the same name. The
// result is null if there is none.
const Scope::Binding* Scope::Find(std::string_view name) const {
    const Binding* binding = innermost_.get();
    while (binding && binding->name != name) binding = binding->outer.innermost_.get();
    return binding;
}

std::vector<double> Scope::Numbers(std::string_view formulas) const {
    return Formula(formulas, *this).Values();
}

std::string Scope::Expand(std::string_view text) const {
    std::string expanded;
    for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw ArtError("a brace is not closed in " + std::string(text));
        const double value = Number(text.substr(open + 1, close - open - 1));
        // Rounds to thousandths, so 1/3 becomes 0.333. Adding 0.0 turns a negative zero, such as
        // -0.0001 leaves after rounding, into a plain 0. The g format keeps six significant
        // digits.
        expanded += fmt::format("{}{:g}", text.substr(0, open), std::round(value * 1000) / 1000 + 0.0);
        text.remove_prefix(close + 1);
    }
    return expanded.append(text);
}

}  // namespace tl
