/*
 * Builds a MIDI file in memory. Events are kept by millisecond, and those of the same tick stay in
 * the order they were added. Instruments and controllers all go to tick 0, so they must be set
 * before any note that starts there. Bytes then writes the events with the time between them.
 */
#include "sound_baker/midi.h"

#include <algorithm>
#include <cmath>

namespace tl {
namespace {

enum Status { NoteOff = 0x80, NoteOn = 0x90, ControlChange = 0xb0, ProgramChange = 0xc0, Meta = 0xff };
constexpr int kEndOfTrack = 0x2f;
// At the format's default tempo this makes a tick one millisecond.
constexpr int kTicksPerBeat = 500;

int DataByte(double value) {
    return std::clamp(static_cast<int>(std::lround(value)), 0, 127);
}

std::string BigEndian(std::size_t number, int byteCount) {
    std::string bytes;
    while (byteCount-- > 0) bytes += static_cast<char>(number >> 8 * byteCount);
    return bytes;
}

// Seven bits to a byte, highest first, with the top bit set on all but the last: 500 becomes 83 74
// in hexadecimal. The number must not be negative, or the shifting would never reach 0.
std::string VariableLength(int number) {
    std::string bytes(1, static_cast<char>(number & 0x7f));
    while (number >>= 7) bytes.insert(bytes.begin(), static_cast<char>(number | 0x80));
    return bytes;
}

std::string Chunk(const std::string& kind, const std::string& body) {
    return kind + BigEndian(body.size(), 4) + body;
}

}  // namespace

void Midi::SetInstrument(int channel, int program) {
    Add(0, {ProgramChange | channel, program});
}

void Midi::Set(int channel, Controller controller, double value) {
    Add(0, {ControlChange | channel, static_cast<int>(controller), DataByte(value)});
}

void Midi::AddNote(int channel, int pitch, double velocity, double start, double end) {
    const auto noteOn = Add(start, {NoteOn | channel, DataByte(pitch), DataByte(velocity)});
    // If this key is still held, its release would cut the new note short.
    const auto last = lastNoteOff_.find({channel, pitch});
    // With a key held from 0 to 1 s and struck again at 0.5 s until 2 s, the release at 1000 goes
    // and the one at 2000 stays. A release on the very tick of the new note is kept, as it was
    // added earlier and so comes first.
    if (last != lastNoteOff_.end() && last->second->first > noteOn->first) events_.erase(last->second);
    lastNoteOff_[{channel, pitch}] = Add(end, {NoteOff | channel, DataByte(pitch), 0});
}

std::string Midi::Bytes(double end) const {
    // The end mark goes into a copy, so notes can still be added to this object afterwards.
    Midi whole = *this;
    // The end must not lie before the last event, since the mark is sorted in by time like the
    // rest.
    whole.Add(end, {Meta, kEndOfTrack, 0});
    std::string track;
    int last = 0;
    for (const auto& [tick, event] : whole.events_) {
        track += VariableLength(tick - last) + event;
        last = tick;
    }
    return Chunk("MThd", BigEndian(0, 2) + BigEndian(1, 2) + BigEndian(kTicksPerBeat, 2)) + Chunk("MTrk", track);
}

Midi::Events::iterator Midi::Add(double time, std::initializer_list<int> bytes) {
    return events_.emplace(static_cast<int>(std::lround(time * 1000)), std::string(bytes.begin(), bytes.end()));
}

}  // namespace tl
