#pragma once

#include <vector>

namespace tl {

// A list of catalogue records in a form that a failed test can print.
template <typename Record>
std::vector<int> Ids(const std::vector<const Record*>& records) {
    std::vector<int> ids;
    ids.reserve(records.size());
    for (const Record* record : records) ids.push_back(record->id);
    return ids;
}

}  // namespace tl
