#pragma once

#include <string>
#include <vector>

#include "sound_baker/source.h"

namespace tl {

constexpr int kOctave = 12;

// A note, a rest or a chord symbol as written, placed in its line. Times are in eighth notes.
struct Mark {
    std::string symbol;
    double start = 0;
    double length = 0;
};

// Bars of marks.
struct Line {
    // Every bar must be full. Marks without a length last an eighth, or share their bar if `sharesBars`.
    static Line Read(const Statement& statement, double barLength, bool sharesBars);
    const Mark& At(double time) const;

    std::vector<Mark> marks;
    double length = 0;
};

// The harmony of a moment, by which accompaniments find their notes.
class Chord {
public:
    // Such as "Bb", "F#m", "A7" or "Dsus".
    explicit Chord(const std::string& symbol);

    // The pitches that a mark stands for in the hands of a player whose chords begin at `lowest`.
    std::vector<int> Pitches(const std::string& symbol, int lowest) const;
    // The chord's highest note that is at least a third below.
    int Under(int pitch) const;

private:
    bool Holds(int pitch) const;

    int root_;
    std::vector<int> intervals_;
};

// Such as "c4" (middle C), "f#5" or "bb2".
int PitchOf(const std::string& note);

}  // namespace tl
