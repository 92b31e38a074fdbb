#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "baker/composer.h"

namespace tl {

// One pose of a picture. It is drawn once; its water form and its button picture are made from that drawing.
class Frame {
public:
    // The still or the numbered sequence, and the attack and walk frames that the picture asks for.
    static std::vector<Frame> AllOf(const Node& picture);

    const std::string& Name() const { return name_; }
    std::vector<std::string> OutputNames() const;

    Drawing Draw(const Library& library) const { return Compose(library, *picture_, pose_); }
    // Differs whenever the baked files would.
    std::size_t Fingerprint(const Drawing& drawing) const;
    void Bake(const Drawing& drawing, const std::filesystem::path& folder) const;

private:
    Frame(const Node& picture, std::string name, Scope pose, bool isStill);

    std::optional<double> Setting(std::string_view key) const;
    Bounds Canvas(const Bounds& ink) const;

    const Node* picture_;
    std::string name_;
    Scope pose_;
    bool hasButton_;
};

}  // namespace tl
