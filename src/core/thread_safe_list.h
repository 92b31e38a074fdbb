#pragma once

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace tl {

// A list that threads may share. Each single operation is atomic, a sequence of them is not, so an index may have
// gone stale: an operation given one that is out of range says so and changes nothing.
template <typename T>
class ThreadSafeList {
public:
    int Count() const {
        const std::lock_guard lock(syncLock_);
        return static_cast<int>(list_.size());
    }

    std::optional<T> Get(int index) const {
        const std::lock_guard lock(syncLock_);
        if (!Holds(index, 1)) return std::nullopt;
        return list_[index];
    }

    bool Set(int index, T value) {
        const std::lock_guard lock(syncLock_);
        if (!Holds(index, 1)) return false;
        list_[index] = std::move(value);
        return true;
    }

    void Add(T value) {
        const std::lock_guard lock(syncLock_);
        list_.push_back(std::move(value));
    }

    bool Insert(int index, T value) {
        const std::lock_guard lock(syncLock_);
        if (!Holds(index, 0)) return false;
        list_.insert(list_.begin() + index, std::move(value));
        return true;
    }

    // Only the first that is equal.
    bool Remove(const T& item) {
        const std::lock_guard lock(syncLock_);
        const auto found = std::ranges::find(list_, item);
        if (found == list_.end()) return false;
        list_.erase(found);
        return true;
    }

    bool RemoveAt(int index) { return RemoveRange(index, 1); }

    bool RemoveRange(int start, int count) {
        const std::lock_guard lock(syncLock_);
        if (!Holds(start, count)) return false;
        list_.erase(list_.begin() + start, list_.begin() + start + count);
        return true;
    }

    void Clear() {
        const std::lock_guard lock(syncLock_);
        list_.clear();
    }

private:
    bool Holds(int start, int count) const { return start >= 0 && count >= 0 && count <= std::ssize(list_) - start; }

    mutable std::mutex syncLock_;
    std::vector<T> list_;
};

}  // namespace tl
