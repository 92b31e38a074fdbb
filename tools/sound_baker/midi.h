#pragma once

#include <initializer_list>
#include <map>
#include <string>

namespace tl {

// A standard MIDI file of one track. Times are in seconds.
class Midi {
public:
    static constexpr int kDrumChannel = 9;
    enum class Controller { Volume = 7, Pan = 10, Reverb = 91 };

    void SetInstrument(int channel, int program);
    void Set(int channel, Controller controller, double value);
    // A channel's notes must come in order.
    void AddNote(int channel, int pitch, double velocity, double start, double end);

    // The track runs on in silence until `end`, so that the last notes can die away.
    std::string Bytes(double end) const;

private:
    using Events = std::multimap<int, std::string>;  // by millisecond

    Events::iterator Add(double time, std::initializer_list<int> bytes);

    Events events_;
    std::map<std::pair<int, int>, Events::iterator> lastNoteOff_;  // by channel and pitch
};

}  // namespace tl
