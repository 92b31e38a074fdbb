/*
 * Turns frames of packed pixels into a Theora stream in Ogg pages, gathered in memory. The
 * constructor sets up the encoder and puts out the stream's headers, which must come before any
 * frame. Add then splits each frame into one plane of brightness and two smaller ones of colour,
 * and passes on whatever packets the encoder has ready. Headers and frames alike go through Write,
 * which appends their pages to bytes_, and the frame added with isLast ends the stream.
 */
#include "film_baker/theora_writer.h"

#include "baker/node.h"

namespace tl {
namespace {

constexpr int kQuality = 54;  // of 63
constexpr int kStreamSerial = 1;

th_enc_ctx* NewEncoder(int width, int height, int framesPerSecond) {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = width;
    info.frame_height = info.pic_height = height;
    info.fps_numerator = framesPerSecond;
    info.fps_denominator = 1;
    // The two colour planes have half the width and half the height of the luma plane, which is
    // why Add builds them from squares of two by two.
    info.pixel_fmt = TH_PF_420;
    info.quality = kQuality;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    if (!encoder) throw ArtError("a film cannot have this size or rate");
    return encoder;
}

// One of the three channels of BT.601, in 256ths of red, green and blue.
struct Channel {
    int Of(std::uint32_t pixel) const {
        const auto byte = [pixel](int shift) { return static_cast<int>(pixel >> shift & 255); };
        // The 128 rounds to the nearest whole: white in kLuma sums to 56100, and 56228 >> 8 is
        // 219, so 235 with the offset.
        return offset + ((red * byte(16) + green * byte(8) + blue * byte(0) + 128) >> 8);
    }

    int red, green, blue, offset;
};

constexpr Channel kLuma{66, 129, 25, 16};
constexpr Channel kBlueness{-38, -74, 112, 128};
constexpr Channel kRedness{112, -94, -18, 128};

// Each value is the mean of a square of pixels with the given side.
template <int Side>
std::vector<unsigned char> Plane(const std::vector<std::uint32_t>& pixels, int width, int height, Channel channel) {
    std::vector<unsigned char> plane;
    plane.reserve(pixels.size() / (Side * Side));
    for (int y = 0; y < height; y += Side) {
        for (int x = 0; x < width; x += Side) {
            int sum = 0;
            // With a Side of 2, i runs through the offsets (0, 0), (0, 1), (1, 0) and (1, 1), row
            // first.
            for (int i = 0; i < Side * Side; ++i) sum += channel.Of(pixels[(y + i / Side) * width + x + i % Side]);
            plane.push_back(static_cast<unsigned char>(sum / (Side * Side)));
        }
    }
    return plane;
}

}  // namespace

TheoraWriter::TheoraWriter(int width, int height, int framesPerSecond)
    : width_(width), height_(height), encoder_(NewEncoder(width, height, framesPerSecond)) {
    int speed = 0;
    th_encode_ctl(encoder_, TH_ENCCTL_GET_SPLEVEL_MAX, &speed, sizeof speed);
    th_encode_ctl(encoder_, TH_ENCCTL_SET_SPLEVEL, &speed, sizeof speed);
    ogg_stream_init(&stream_, kStreamSerial);
    th_comment comment;
    th_comment_init(&comment);
    for (ogg_packet packet; th_encode_flushheader(encoder_, &comment, &packet) > 0;) Write(packet);
}

TheoraWriter::~TheoraWriter() {
    ogg_stream_clear(&stream_);
    th_encode_free(encoder_);
}

void TheoraWriter::Add(const std::vector<std::uint32_t>& pixels, bool isLast) {
    auto luma = Plane<1>(pixels, width_, height_, kLuma);
    auto blueness = Plane<2>(pixels, width_, height_, kBlueness);
    auto redness = Plane<2>(pixels, width_, height_, kRedness);
    th_ycbcr_buffer planes{{width_, height_, width_, luma.data()},
                           {width_ / 2, height_ / 2, width_ / 2, blueness.data()},
                           {width_ / 2, height_ / 2, width_ / 2, redness.data()}};
    if (th_encode_ycbcr_in(encoder_, planes) != 0) throw ArtError("a frame cannot be encoded");
    for (ogg_packet packet; th_encode_packetout(encoder_, isLast, &packet) > 0;) Write(packet);
}

void TheoraWriter::Write(ogg_packet& packet) {
    ogg_stream_packetin(&stream_, &packet);
    // Flushing after every packet leaves nothing waiting in stream_, so bytes_ is whole after each
    // Add, and the first header gets a page of its own, as Ogg Theora demands.
    for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
        bytes_.append(reinterpret_cast<const char*>(page.header), page.header_len);
        bytes_.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

}  // namespace tl
