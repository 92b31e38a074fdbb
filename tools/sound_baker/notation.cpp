/*
 * Reads written music into timed marks and MIDI keys. Line::Read lays a statement's words out in
 * time and checks every bar's length, and At finds the mark that holds at a moment. A Chord is a
 * root and its intervals, against which Pitches resolves the symbols of a part. Note names
 * everywhere go through TakeSemitones, and what cannot be read raises a SoundError.
 */
#include "sound_baker/notation.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

namespace tl {
namespace {

// Bars divided into, say, thirds do not add up exactly in floating point.
constexpr double kTolerance = 1e-6;
constexpr int kMinorThird = 3;

const std::map<std::string, std::vector<int>> kChordKinds{
    {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"sus", {0, 5, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}};

// General MIDI's keys.
const std::map<std::string, int> kDrums{{"Drum", 36},   {"Side", 38}, {"Low", 41},    {"Tom", 45},
                                        {"Cymbal", 49}, {"Tamb", 54}, {"Tek", 63},    {"Dum", 64},
                                        {"Block", 77},  {"Tri", 81},  {"Shaker", 82}, {"Sleigh", 83}};

// Takes the letter and its accidental off the front of the name.
int TakeSemitones(std::string& name) {
    // A letter's place in this string is its semitone above c, the spaces standing for the black
    // keys. "Bb" gives 11 - 1 = 10.
    const std::size_t natural = std::string_view("c d ef g a b").find(static_cast<char>(std::tolower(name[0])));
    if (natural == std::string_view::npos) throw SoundError("not a note: " + name);
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    name.erase(0, accidental == 0 ? 1 : 2);
    return static_cast<int>(natural) + accidental;
}

int PitchClass(int pitch) {
    // The remainder of a negative number is negative in C++, so -1 needs the added octave to
    // become 11.
    return (pitch % kOctave + kOctave) % kOctave;
}

std::vector<Words> BarsOf(const Statement& statement) {
    std::vector<Words> bars;
    for (const Words& row : statement.rows) {
        // Every row starts a bar and so does every "|". One at the end of a row leaves an empty
        // bar, which Read refuses.
        bars.emplace_back();
        for (const std::string& word : row) {
            if (word == "|") {
                bars.emplace_back();
            } else {
                bars.back().push_back(word);
            }
        }
    }
    return bars;
}

}  // namespace

Line Line::Read(const Statement& statement, double barLength, bool sharesBars) {
    Line line;
    int barNumber = 0;
    for (const Words& bar : BarsOf(statement)) {
        for (const std::string& word : bar) {
            const Words halves = Split(word, ':');
            // With shared bars, four words in a bar of 8 last 2 each; otherwise a word lasts 1.
            // "c:3" sets its own length, but still counts among the words that divide the bar.
            const double usualLength = sharesBars ? barLength / static_cast<double>(bar.size()) : 1;
            line.marks.push_back({halves.at(0), line.length, halves.size() > 1 ? Number(halves[1]) : usualLength});
            line.length += line.marks.back().length;
        }
        if (std::abs(line.length - ++barNumber * barLength) > kTolerance) {
            throw SoundError(fmt::format("bar {} of {} is not {} eighths long", barNumber, statement.name, barLength));
        }
    }
    if (line.marks.empty()) throw SoundError(statement.name + " is empty");
    return line;
}

const Mark& Line::At(double time) const {
    // Searches backwards for the last mark begun by then, so a time past the end gives the final
    // mark. The time must not be before 0, where the first mark starts, or nothing is found to
    // return.
    return *std::find_if(marks.rbegin(), marks.rend(),
                         [&](const Mark& mark) { return mark.start < time + kTolerance; });
}

Chord::Chord(const std::string& symbol) {
    std::string kind = symbol;
    root_ = TakeSemitones(kind);
    // What follows the root names the kind: "F#m7" has root 6 and kind "m7".
    intervals_ = Named(kChordKinds, kind);
}

std::vector<int> Chord::Pitches(const std::string& symbol, int lowest) const {
    std::vector<int> pitches;
    for (const std::string& note : Split(symbol, '+')) {
        // For a C major chord and a lowest pitch of 55, this gives 60, 64 and 55.
        if (note == "*") {
            // Keeping within one octave makes the voices move by the shortest way from chord to chord.
            for (const int interval : intervals_) pitches.push_back(lowest + PitchClass(root_ + interval - lowest));
        } else if (std::isdigit(note[0])) {
            const int steps = static_cast<int>(Number(note)) - 1;
            // Numbers count scale steps from the root, and those on the root, third and fifth
            // pass, in any octave. A 10 is 9 steps up, thus the third an octave higher, while a 7
            // is refused.
            if (steps < 0 || steps % 7 % 2 != 0 || steps % 7 > 4) throw SoundError("no chord has a " + note);
            pitches.push_back(lowest + PitchClass(root_ - lowest) + steps / 7 * kOctave + intervals_[steps % 7 / 2]);
        } else if (note != "-") {
            // A capital marks a drum and a small letter a note with its octave. "-" adds nothing,
            // so it makes a rest.
            pitches.push_back(std::isupper(note[0]) ? Named(kDrums, note) : PitchOf(note));
        }
    }
    return pitches;
}

int Chord::Under(int pitch) const {
    // Finds the nearest chord note at least a minor third below: under 64 in C major the search
    // starts at 61 and stops at 60. It must end, as every octave holds the root.
    int under = pitch - kMinorThird;
    while (!Holds(under)) --under;
    return under;
}

bool Chord::Holds(int pitch) const {
    return std::count(intervals_.begin(), intervals_.end(), PitchClass(pitch - root_)) > 0;
}

int PitchOf(const std::string& note) {
    std::string octave = note;
    const int semitones = TakeSemitones(octave);
    // Octaves are numbered so that c4 is key 60.
    return (static_cast<int>(Number(octave)) + 1) * kOctave + semitones;
}

}  // namespace tl
