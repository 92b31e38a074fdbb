#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tl {

// The writer and the reader offer the same calls, so that one list of a record's fields serves both.
// After a failure they carry on harmlessly, and the whole message is given up at its end.

// Puts values into a message.
class WireWriter {
public:
    void Fixed16(std::size_t value);
    // One to five bytes: the smaller the value, the fewer.
    void Packed(std::uint32_t value);
    void Text(std::string_view text);

    template <typename Number>
    void Field(Number value) {
        Packed(static_cast<std::uint32_t>(value));
    }

    template <typename List, typename Element>
    void Array(const List& list, Element element) {
        Fixed16(list.size());
        for (const auto& entry : list) element(entry);
    }

    bool HasFailed() const { return hasFailed_; }
    const std::string& Bytes() const { return bytes_; }

private:
    void LowBytesFirst(std::uint32_t value, int count);

    std::string bytes_;
    bool hasFailed_ = false;
};

// Takes values out of a message, which may come from anybody.
class WireReader {
public:
    explicit WireReader(std::string_view bytes) : rest_(bytes) {}

    std::size_t Fixed16() { return LowBytesFirst(2); }
    std::uint32_t Packed();
    void Text(std::string& text);

    // A field narrower than 32 bits keeps the low ones.
    template <typename Number>
    void Field(Number& value) {
        value = static_cast<Number>(Packed());
    }

    template <typename List, typename Element>
    void Array(List& list, Element element) {
        const std::size_t count = Fixed16();
        while (list.size() < count && !hasFailed_) element(list.emplace_back());
    }

    bool HasFailed() const { return hasFailed_; }
    std::size_t Remaining() const { return rest_.size(); }

private:
    std::string_view Take(std::size_t count);
    std::uint32_t LowBytesFirst(int count);

    std::string_view rest_;
    bool hasFailed_ = false;
};

}  // namespace tl
