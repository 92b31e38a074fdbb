#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace tl {

template <typename T>
class Pool;

// What a handle checks. It outlives the objects that come and go in its slot.
struct PoolSlot {
    std::uint32_t generation = 0;
};

// A stored reference to a pooled object, which turns empty once that object has been swept.
template <typename T>
class Handle {
public:
    Handle() = default;

    T* Get() const { return slot_ && slot_->generation == generation_ ? object_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* object) const { return Get() == object; }

private:
    friend class Pool<T>;

    Handle(T& object, PoolSlot& slot) : object_(&object), slot_(&slot), generation_(slot.generation) {}

    T* object_ = nullptr;
    PoolSlot* slot_ = nullptr;
    std::uint32_t generation_ = 0;
};

// Owns objects at stable addresses and reuses their slots. It must outlive every handle that is still read.
template <typename T>
class Pool {
public:
    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    template <typename... Args>
    Handle<T> Create(Args&&... args) {
        if (free_.empty()) free_.push_back(&slots_.emplace_back());
        Slot& slot = *free_.back();
        free_.pop_back();
        return {slot.object.emplace(std::forward<Args>(args)...), slot};
    }

    // Ends the object's life. An empty handle is ignored.
    void Sweep(Handle<T> handle) {
        if (handle) Release(static_cast<Slot&>(*handle.slot_));
    }

    void SweepAll() {
        for (Slot& slot : slots_) {
            if (slot.object) Release(slot);
        }
    }

    std::size_t Size() const { return slots_.size() - free_.size(); }

private:
    struct Slot : PoolSlot {
        std::optional<T> object;
    };

    void Release(Slot& slot) {
        ++slot.generation;
        slot.object.reset();
        free_.push_back(&slot);
    }

    std::deque<Slot> slots_;
    std::vector<Slot*> free_;
};

class Thing;
using ThingHandle = Handle<Thing>;

}  // namespace tl
