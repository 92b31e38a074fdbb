#include "baker/bakery.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <thread>

namespace tl {

namespace fs = std::filesystem;

namespace {

// Calls `work` once for each number below `count`, on as many threads as the machine has.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) {
        worker = std::thread([&] {
            for (std::size_t i; (i = next++) < count;) work(i);
        });
    }
    for (std::thread& worker : workers) worker.join();
}

}  // namespace

Bakery::Bakery(const Library& library, const fs::path& assetFolder, std::size_t edition)
    : library_(library), folder_(assetFolder / "img"), ledgerFile_(assetFolder / "img.ledger"), edition_(edition) {
    fs::create_directories(folder_);
    for (const Node* picture : library.Pictures()) {
        for (Frame& frame : Frame::AllOf(*picture)) frames_.push_back(std::move(frame));
    }
    std::ifstream ledger(ledgerFile_);
    std::string name;
    for (std::size_t fingerprint; ledger >> name >> fingerprint;) ledger_[name] = fingerprint;
}

std::vector<fs::path> Bakery::Bake(const Filter& isWanted) {
    std::vector<fs::path> files;
    std::vector<const Frame*> wanted;
    for (const Frame& frame : frames_) {
        const std::size_t countBefore = files.size();
        for (const std::string& name : frame.OutputNames()) {
            fs::create_directories(FileOf(name).parent_path());
            if (isWanted(name)) files.push_back(FileOf(name));
        }
        if (files.size() > countBefore) wanted.push_back(&frame);
    }

    // Every frame is examined before any file is touched, so that the ledger on disk has let go of each frame to be
    // redrawn before its files are rewritten: a bake cut short then leaves no entry that vouches for a picture it had
    // begun to change, whatever the art is by the next bake.
    std::vector<std::optional<Redrawing>> redrawings(wanted.size());
    InParallel(wanted.size(), [&](std::size_t i) { redrawings[i] = Examine(*wanted[i]); });
    if (std::ranges::any_of(redrawings, [](const auto& redrawing) { return redrawing.has_value(); })) WriteLedger();
    InParallel(wanted.size(), [&](std::size_t i) {
        if (redrawings[i]) Redraw(*wanted[i], *redrawings[i]);
        redrawings[i].reset();
    });
    WriteLedger();
    return files;
}

void Bakery::RemoveStaleFiles() const {
    std::set<fs::path> current;
    for (const Frame& frame : frames_) {
        for (const std::string& name : frame.OutputNames()) current.insert(FileOf(name));
    }
    const std::vector<fs::path> present(fs::recursive_directory_iterator(folder_), {});
    for (const fs::path& file : present) {
        // A file ending in ".part" is a picture that a bake cut short left half written.
        if ((file.extension() == ".png" && !current.contains(file)) || file.extension() == ".part") fs::remove(file);
    }
}

std::optional<Bakery::Redrawing> Bakery::Examine(const Frame& frame) {
    try {
        Drawing drawing = frame.Draw(library_);
        const std::size_t fingerprint = frame.Fingerprint(drawing) ^ edition_;
        if (IsFresh(frame, fingerprint)) return std::nullopt;
        const std::lock_guard lock(mutex_);
        ledger_.erase(frame.Name());
        return Redrawing{std::move(drawing), fingerprint};
    } catch (const ArtError& error) {
        const std::lock_guard lock(mutex_);
        ledger_.erase(frame.Name());
        errors_.push_back(frame.Name() + ": " + error.what());
        return std::nullopt;
    }
}

void Bakery::Redraw(const Frame& frame, const Redrawing& redrawing) {
    try {
        frame.Bake(redrawing.drawing, folder_);
        const std::lock_guard lock(mutex_);
        ledger_[frame.Name()] = redrawing.fingerprint;
        ++bakedCount_;
    } catch (const ArtError& error) {
        const std::lock_guard lock(mutex_);
        errors_.push_back(frame.Name() + ": " + error.what());
    }
}

bool Bakery::IsFresh(const Frame& frame, std::size_t fingerprint) {
    for (const std::string& name : frame.OutputNames()) {
        if (!fs::exists(FileOf(name))) return false;
    }
    const std::lock_guard lock(mutex_);
    const auto entry = ledger_.find(frame.Name());
    return entry != ledger_.end() && entry->second == fingerprint;
}

// Whole or not at all, for a bake cut short while it writes the ledger.
void Bakery::WriteLedger() const {
    const fs::path part = fs::path(ledgerFile_) += ".part";
    {
        std::ofstream ledger(part);
        for (const auto& [name, fingerprint] : ledger_) ledger << name << ' ' << fingerprint << '\n';
        if (!ledger.flush()) throw ArtError(part.string() + ": cannot be written");
    }
    fs::rename(part, ledgerFile_);
}

}  // namespace tl
