/*
 * Opens Ogg Theora films and decodes them a frame at a time into RGBA pictures. Open reads the
 * whole file, looks it through for damage and builds a reel, whose constructor copies the bytes
 * into the Ogg state and reads the headers. After that, DecodeNextFrame moves the decoder on by
 * one packet and Picture converts the frame it then holds. Both need the decoder, so a reel is
 * handed out only once IsPlayable holds.
 */
#include "platform/desktop/theora_player.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <string>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/media_headers.h"

namespace tl {
namespace {

// BT.601, in 256ths.
Pixel ColorOf(int luma, int blueness, int redness) {
    // Luma runs from 16 to 235, and the 128 rounds to nearest before the shift. Luma 81 with
    // blueness -38 and redness 112 gives 255, 0, 0: the sums are 65306, 2 and -110, and the clamp
    // catches the negative one.
    const auto channel = [grey = 298 * (luma - 16) + 128](int tint) {
        return static_cast<std::uint8_t>(std::clamp((grey + tint) >> 8, 0, 255));
    };
    return {channel(409 * redness), channel(-100 * blueness - 208 * redness), channel(516 * blueness), 255};
}

// The stride may differ from the width and may be negative, so the offset is worked out as a
// signed number.
const unsigned char* RowOf(const th_img_plane& plane, int y) {
    return plane.data + static_cast<std::ptrdiff_t>(y) * plane.stride;
}

class TheoraReel : public Reel {
public:
    explicit TheoraReel(const std::string& bytes) {
        const auto size = static_cast<long>(bytes.size());
        ogg_sync_init(&pages_);
        std::copy(bytes.begin(), bytes.end(), ogg_sync_buffer(&pages_, size));
        ogg_sync_wrote(&pages_, size);
        th_info_init(&info_);
        if (ogg_page first; ogg_sync_pageout(&pages_, &first) == 1) {
            // The first page's serial number picks the stream to follow. Pages of other streams
            // are refused by ogg_stream_pagein and so passed over.
            ogg_stream_init(&packets_, ogg_page_serialno(&first));
            ogg_stream_pagein(&packets_, &first);
            ReadHeaders();
        }
    }

    TheoraReel(const TheoraReel&) = delete;
    TheoraReel& operator=(const TheoraReel&) = delete;

    ~TheoraReel() override {
        th_decode_free(decoder_);
        ogg_stream_clear(&packets_);
        ogg_sync_clear(&pages_);
    }

    // Picture halves the coordinates for the colour planes, which fits only 4:2:0.
    bool IsPlayable() const { return decoder_ && info_.pixel_fmt == TH_PF_420; }
    double FramesPerSecond() const override { return static_cast<double>(info_.fps_numerator) / info_.fps_denominator; }

    // A repeated frame also counts as decoded, since its code is above zero. False means the end
    // of the film or a packet that failed.
    bool DecodeNextFrame() override {
        ogg_packet packet;
        return NextPacket(packet) && th_decode_packetin(decoder_, &packet, nullptr) >= 0;
    }

    Pixmap Picture() const override {
        th_ycbcr_buffer planes;
        th_decode_ycbcr_out(decoder_, planes);
        Pixmap picture(planes[0].width, planes[0].height);
        for (int y = 0; y < picture.height; ++y) {
            const unsigned char* luma = RowOf(planes[0], y);
            // Each colour sample covers two by two pixels: the pixel at 5, 3 takes its colour from
            // 2, 1. A sample of 128 means no tint.
            const unsigned char* blueness = RowOf(planes[1], y / 2);
            const unsigned char* redness = RowOf(planes[2], y / 2);
            Pixel* row = &picture.At(0, y);
            for (int x = 0; x < planes[0].width; ++x)
                row[x] = ColorOf(luma[x], blueness[x / 2] - 128, redness[x / 2] - 128);
        }
        return picture;
    }

private:
    void ReadHeaders() {
        constexpr int kHeaderCount = 3;
        th_comment comment;
        th_comment_init(&comment);
        th_setup_info* setup = nullptr;
        int read = 0;
        ogg_packet packet;
        // The count is tested before a packet is taken, so the first frame's packet is left for
        // DecodeNextFrame. A header that fails leaves the decoder null.
        while (read < kHeaderCount && NextPacket(packet) && th_decode_headerin(&info_, &comment, &setup, &packet) > 0) {
            ++read;
        }
        if (read == kHeaderCount) decoder_ = th_decode_alloc(&info_, setup);
        th_setup_free(setup);
        th_comment_clear(&comment);
    }

    // A page whose checksum is wrong ends the film: the frames after it would be built on a missing one.
    bool NextPacket(ogg_packet& packet) {
        int found = 0;
        // Zero means that the stream needs another page, as when a packet runs over several. A
        // negative result marks a gap and makes this return false.
        while ((found = ogg_stream_packetout(&packets_, &packet)) == 0) {
            ogg_page page;
            if (ogg_sync_pageout(&pages_, &page) != 1) return false;
            ogg_stream_pagein(&packets_, &page);
        }
        return found == 1;
    }

    ogg_sync_state pages_{};
    ogg_stream_state packets_{};
    th_info info_{};
    th_dec_ctx* decoder_ = nullptr;
};

}  // namespace

std::unique_ptr<Reel> TheoraPlayer::Open(std::string_view path) {
    const std::string file = std::string(path) + ".ogv";
    const Fallible<std::string> bytes = assets_.TryRead(file);
    if (bytes.failure) {
        log_.Warning("The film {} cannot be read: {}", file, *bytes.failure);
        return nullptr;
    }
    // A film whose start is whole would play as far as its damage and end there without a word, so it is looked
    // through before it plays, and one that would break off is not shown at all.
    if (const std::optional<std::string> damage = OggDamage(bytes.value)) {
        log_.Warning("The film {} is damaged, and is skipped: {}", file, *damage);
        return nullptr;
    }
    auto reel = std::make_unique<TheoraReel>(bytes.value);
    if (reel->IsPlayable()) return reel;
    log_.Warning("The film {} is damaged, and is skipped: it holds no film that can be played", file);
    return nullptr;
}

}  // namespace tl
