#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "baker/frame.h"

namespace tl {

// Keeps a folder of baked pictures in step with the library, redoing only the frames whose drawing changed.
class Bakery {
public:
    using Filter = std::function<bool(const std::string& name)>;

    // A new `edition` makes everything baked before it stale.
    Bakery(const Library& library, const std::filesystem::path& assetFolder, std::size_t edition);

    // Returns the files of the wanted pictures, in the order of their recipes.
    std::vector<std::filesystem::path> Bake(const Filter& isWanted);
    void RemoveStaleFiles() const;

    int BakedCount() const { return bakedCount_; }
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    struct Redrawing {
        Drawing drawing;
        std::size_t fingerprint;
    };

    std::filesystem::path FileOf(const std::string& name) const { return folder_ / (name + ".png"); }
    // None when the frame's files are as the ledger says; otherwise the ledger lets go of the frame.
    std::optional<Redrawing> Examine(const Frame& frame);
    void Redraw(const Frame& frame, const Redrawing& redrawing);
    bool IsFresh(const Frame& frame, std::size_t fingerprint);
    void WriteLedger() const;

    const Library& library_;
    std::filesystem::path folder_;
    std::filesystem::path ledgerFile_;
    std::size_t edition_;
    std::vector<Frame> frames_;

    std::mutex mutex_;
    std::map<std::string, std::size_t> ledger_;
    std::vector<std::string> errors_;
    int bakedCount_ = 0;
};

}  // namespace tl
