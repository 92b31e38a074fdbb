#pragma once

#include <theora/theoraenc.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tl {

// Encodes frames into the bytes of an Ogg Theora file. Both sides must be multiples of 16.
class TheoraWriter {
public:
    TheoraWriter(int width, int height, int framesPerSecond);
    TheoraWriter(const TheoraWriter&) = delete;
    TheoraWriter& operator=(const TheoraWriter&) = delete;
    ~TheoraWriter();

    // Pixels as 0xRRGGBB, in rows from the top.
    void Add(const std::vector<std::uint32_t>& pixels, bool isLast);
    const std::string& Bytes() const { return bytes_; }

private:
    void Write(ogg_packet& packet);

    int width_;
    int height_;
    th_enc_ctx* encoder_;
    ogg_stream_state stream_;
    std::string bytes_;
};

}  // namespace tl
