#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

namespace tl {

template <auto Destroy>
struct DestroyWith {
    template <typename T>
    void operator()(T* object) const {
        Destroy(object);
    }
};

// An object of a C library, with the function that frees it.
template <typename T, auto Destroy>
using Owned = std::unique_ptr<T, DestroyWith<Destroy>>;

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;

// Keeps a part of SDL running while it lives. Declare it before whatever depends on that part.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flags) : flags_(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() { SDL_QuitSubSystem(flags_); }

    bool IsRunning() const { return flags_ != 0; }

private:
    Uint32 flags_;
};

// The bytes must outlive the stream.
inline SDL_RWops* StreamOf(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace tl
