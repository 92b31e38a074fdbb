#include "baker/bakery.h"

#include <atomic>
#include <fstream>
#include <set>
#include <thread>

namespace tl {

namespace fs = std::filesystem;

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

    std::atomic<std::size_t> next = 0;
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) {
        worker = std::thread([&] {
            for (std::size_t i; (i = next++) < wanted.size();) Refresh(*wanted[i]);
        });
    }
    for (std::thread& worker : workers) worker.join();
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
        if (file.extension() == ".png" && !current.contains(file)) fs::remove(file);
    }
}

void Bakery::Refresh(const Frame& frame) {
    try {
        const Drawing drawing = frame.Draw(library_);
        const std::size_t fingerprint = frame.Fingerprint(drawing) ^ edition_;
        if (IsFresh(frame, fingerprint)) return;
        frame.Bake(drawing, folder_);
        const std::lock_guard lock(mutex_);
        ledger_[frame.Name()] = fingerprint;
        ++bakedCount_;
    } catch (const ArtError& error) {
        const std::lock_guard lock(mutex_);
        ledger_.erase(frame.Name());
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

void Bakery::WriteLedger() const {
    std::ofstream ledger(ledgerFile_);
    for (const auto& [name, fingerprint] : ledger_) ledger << name << ' ' << fingerprint << '\n';
}

}  // namespace tl
