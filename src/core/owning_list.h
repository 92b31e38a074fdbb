/*
 * Pairs a vector of raw pointers for reading with a vector of unique_ptr for ownership; a change
 * must touch both, so that no entry outlives its object.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace tl {

// An ordered list of pointers that owns what they point to.
template <typename T>
class OwningList {
public:
    template <typename... Args>
    T& Add(Args&&... args) {
        // Growth moves only the pointers, so a reference returned here stays valid until its
        // element is erased.
        owned_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return *entries_.emplace_back(owned_.back().get());
    }

    template <typename Predicate>
    void EraseIf(Predicate isGone) {
        // The raw pointers go first, while their objects still exist. The predicate runs twice on
        // each element and must answer alike both times.
        std::erase_if(entries_, [&](const T* entry) { return isGone(*entry); });
        std::erase_if(owned_, [&](const std::unique_ptr<T>& entry) { return isGone(*entry); });
    }

    void Clear() {
        entries_.clear();
        owned_.clear();
    }

    const std::vector<T*>& All() const { return entries_; }
    T* operator[](std::size_t index) const { return entries_[index]; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<T*> entries_;
    std::vector<std::unique_ptr<T>> owned_;
};

}  // namespace tl
