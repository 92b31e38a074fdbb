#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tl {

// The running commentary on network play that the log panel shows. It falls silent once it is full.
class NetworkLog {
public:
    NetworkLog();

    void Add(std::string_view line);
    void Clear();
    // Makes room for as many lines again, after those that are there.
    void Reopen() { nrOfTimesAddedToLog_ = 0; }

    const std::vector<std::string>& Lines() const { return lines_; }
    // Changes whenever the lines do.
    int Revision() const { return revision_; }

    bool isShown = false;

private:
    std::vector<std::string> lines_;
    int nrOfTimesAddedToLog_ = 0;
    int revision_ = 0;
};

}  // namespace tl
