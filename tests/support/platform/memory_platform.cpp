/*
 * Puts together the in-memory parts that make up a platform and writes small picture and sound
 * files for its assets. The constructor fills each gap among the borrowed parts with its own part,
 * and Bundle then hands out the result. The renderer is the exception: a borrowed one sits behind
 * the recording one, which is what the game gets.
 */
#include "support/platform/memory_platform.h"

#include "platform/media_headers.h"

namespace tl {
namespace {

std::string LittleEndian(int number) {
    return {static_cast<char>(number), static_cast<char>(number >> 8), static_cast<char>(number >> 16),
            static_cast<char>(number >> 24)};
}

std::string BigEndian(int number) {
    const std::string bytes = LittleEndian(number);
    return {bytes.rbegin(), bytes.rend()};
}

// A RIFF chunk: its kind, the length of the body alone, then the body. Chunks nest by passing one
// as the body of another.
std::string Chunk(const std::string& kind, const std::string& body) {
    return kind + LittleEndian(static_cast<int>(body.size())) + body;
}

}  // namespace

GlyphImage BlockFonts::Rasterize(Typeface face, char32_t letter, int pixelsPerEm) {
    if (letter == ' ') return {};
    const auto em = static_cast<float>(pixelsPerEm);
    // Cut to whole pixels before the oversampling: a Latin letter at 33 pixels per em is 16 wide,
    // times kOversampling.
    const int width = static_cast<int>(Advance(face, letter) * em) * GlyphImage::kOversampling;
    return {Pixmap(width, pixelsPerEm, {255, 255, 255, 255}), {0, -em}};
}

MemoryPlatform::MemoryPlatform(BorrowedParts borrowed)
    : renderer(borrowed.renderer), audio(borrowed.assets ? *borrowed.assets : assets, clock, log), borrowed_(borrowed) {
    // Bundle dereferences these pointers, so none may stay null. Some now point into this object.
    if (!borrowed_.assets) borrowed_.assets = &assets;
    if (!borrowed_.fonts) borrowed_.fonts = &blockFonts_;
    input.ReportPointer(screen.size / 2);
    if (!borrowed_.transport) borrowed_.transport = &transport;
    if (!borrowed_.audio) borrowed_.audio = &audio;
}

Platform MemoryPlatform::Bundle() {
    return {log,
            clock,
            dataFolder,
            *borrowed_.assets,
            input,
            renderer,
            *borrowed_.fonts,
            *borrowed_.audio,
            video,
            screen,
            system,
            analytics,
            http,
            java,
            adSdk,
            *borrowed_.transport,
            worker};
}

// Only the start of a PNG, up to its width and height, with no pixels. PNG stores both with the
// high byte first.
void MemoryPlatform::AddPicture(std::string_view path, int width, int height) {
    assets.Put(std::string(path) + ".png", std::string(kPngStart) + BigEndian(width) + BigEndian(height));
}

void MemoryPlatform::AddSound(std::string_view path, float seconds) {
    constexpr int kRate = 8000;
    // Two 16-bit fields in one number, the low half written first: format 1 (PCM), then one
    // channel.
    constexpr int kPcmMono = 1 | 1 << 16;
    constexpr int kOneByteSamples = 1 | 8 << 16;
    const std::string format =
        LittleEndian(kPcmMono) + LittleEndian(kRate) + LittleEndian(kRate) + LittleEndian(kOneByteSamples);
    // Unsigned 8-bit samples rest at 0x80, not at zero. Half a second makes 4000 of them.
    const std::string silence(static_cast<std::size_t>(std::lround(seconds * kRate)), '\x80');
    assets.Put(std::string(path) + ".wav", Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", silence)));
}

}  // namespace tl
