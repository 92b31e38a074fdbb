/*
 * Plays a written score as a human band might and bakes it into a sound file. Statements are taken
 * strictly in order: players, lines and chords are stored by name, and each play statement looks
 * them up at once, so they have to come before it. Times stay in eighths, counted from the start
 * of the section, until a note is handed to the MIDI data in seconds. Sections follow one another
 * on a shared clock, whose final value is also the length at which a looping piece is closed.
 */
#include "sound_baker/score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <random>

#include "sound_baker/midi.h"
#include "sound_baker/notation.h"
#include "sound_baker/track.h"

namespace tl {
namespace {

// The MIDI data runs this long past the last section, so that final notes can die away. In a round
// this tail is laid over the beginning.
constexpr double kRingingSeconds = 3;
constexpr double kUsualLoudness = -20;  // LUFS over the whole piece
constexpr double kUsualForce = 80;
constexpr double kBreath = 0.025;    // seconds between one note's end and the next one's start
constexpr double kLateness = 0.012;  // seconds, at most
constexpr int kBarsInPhrase = 4;

struct Player {
    int channel;
    int lowest;
    double hold;  // the share of its written length for which a note sounds
};

// Reads a score from the top and plays each section as it comes to it.
class Band {
public:
    // A tempo counts quarter notes a minute, so an eighth lasts 30 / tempo seconds: 0.3 at 100.
    // The metre has no default, and a piece without one is refused.
    explicit Band(const Statement& piece) : eighth_(30 / piece.Setting("tempo", 100)) {
        const Words metre = Split(Named(piece.settings, "metre"), '/');
        // The bar in eighths: 3/4 gives 8 * 3 / 4 = 6, and 4/4 gives 8.
        bar_ = 8 * Number(metre.at(0)) / Number(metre.at(1));
    }

    void Read(const Statement& statement) {
        if (statement.keyword == "player") {
            Seat(statement);
        } else if (statement.keyword == "line") {
            // Reading a name again replaces the earlier line, but only for sections still to come,
            // as those before have already been played.
            lines_[statement.name] = Line::Read(statement, bar_, false);
        } else if (statement.keyword == "chords") {
            harmonies_[statement.name] = Line::Read(statement, bar_, true);
        } else if (statement.keyword == "play") {
            PlaySection(statement);
        } else {
            throw SoundError("unknown keyword " + statement.keyword);
        }
    }

    double Seconds() const { return sectionStart_ * eighth_; }
    std::string MidiFile() const { return midi_.Bytes(Seconds() + kRingingSeconds); }

private:
    // A player without a program is a drummer. Drummers all share the drum channel, while each
    // other player takes the next free one, counting from 0 until the drum channel is reached.
    void Seat(const Statement& player) {
        const bool isDrummer = !player.settings.contains("program");
        if (!isDrummer && nextChannel_ == Midi::kDrumChannel) throw SoundError("there are too many players");
        const int channel = isDrummer ? Midi::kDrumChannel : nextChannel_++;
        const std::string lowest = player.settings.contains("from") ? player.settings.at("from") : "g3";
        players_[player.name] = {channel, PitchOf(lowest), player.Setting("hold", 1)};
        // Programs are written from 1 but sent from 0.
        midi_.SetInstrument(channel, static_cast<int>(player.Setting("program", 1)) - 1);
        midi_.Set(channel, Midi::Controller::Volume, player.Setting("volume", 100));
        // A pan from -1 to 1 becomes 1 to 127, with 64 in the middle.
        midi_.Set(channel, Midi::Controller::Pan, 64 + 63 * player.Setting("pan", 0));
        midi_.Set(channel, Midi::Controller::Reverb, player.Setting("hall", 70));
    }

    void PlaySection(const Statement& section) {
        const Line& harmony = Named(harmonies_, section.name);
        // Each setting but "force" reads player=part, so no player can go by that name. The map
        // hands them over in alphabetical order, which also fixes the order in which the whims are
        // drawn.
        for (const auto& [player, part] : section.settings) {
            if (player != "force")
                PlayPart(Named(players_, player), part, harmony, section.Setting("force", kUsualForce));
        }
        // Moves on only after all the parts, since they start together. The chords alone decide
        // how long a section lasts.
        sectionStart_ += harmony.length;
    }

    // The line is repeated until the section is over.
    void PlayPart(const Player& player, const std::string& part, const Line& harmony, double force) {
        // A part is a line's name followed by marks: "tune,~" plays "tune" an octave lower and as
        // a second voice.
        const Line& line = Named(lines_, part.substr(0, part.find_first_of("',~")));
        const auto octaves = std::count(part.begin(), part.end(), '\'') - std::count(part.begin(), part.end(), ',');
        const bool isSecondVoice = part.find('~') != std::string::npos;
        for (double round = 0; round < harmony.length; round += line.length) {
            for (const Mark& mark : line.marks) {
                const double time = round + mark.start;
                // Cuts the last round short: a line of 16 eighths under 24 of harmony stops
                // halfway through its second round. A note that starts in time keeps its full
                // length, even past the section's end.
                if (time >= harmony.length) break;
                // The chord is the one sounding when the note starts, so a repeated line follows
                // the harmony.
                const Chord chord(harmony.At(time).symbol);
                for (const int written : chord.Pitches(mark.symbol, player.lowest)) {
                    const int pitch =
                        (isSecondVoice ? chord.Under(written) : written) + static_cast<int>(octaves) * kOctave;
                    PlayNote(player, pitch, force, time, mark.length);
                }
            }
        }
    }

    // As a person would: leaning on the first beat, swelling through each phrase, and never quite on time.
    void PlayNote(const Player& player, int pitch, double force, double time, double length) {
        // A first beat wins over shortness: a sixteenth there still gets 7 more, elsewhere 6 less.
        const double accent = std::fmod(time, bar_) == 0 ? 7 : length < 1 ? -6 : 0;
        // Half a sine wave over four bars: nothing at the phrase's start, 6 in its middle. With a
        // force of 80, a first beat there lands between 85 and 93, once up to 8 is taken off at
        // random.
        const double swell = 6 * std::abs(std::sin(std::numbers::pi * time / (kBarsInPhrase * bar_)));
        const double velocity = force + accent + swell - 8 * Whim();
        const double start = (sectionStart_ + time) * eighth_;
        // Only the start is late, so lateness shortens a note and never pushes its end into the
        // next one. Each note of a chord draws its own delay and is struck slightly apart from the
        // others.
        midi_.AddNote(player.channel, pitch, velocity, start + kLateness * Whim(),
                      start + length * player.hold * eighth_ - kBreath);
    }

    // Above 0 and up to 1. The generator keeps its default seed, so the same score is performed
    // the same way at every bake.
    double Whim() { return static_cast<double>(whims_()) / std::minstd_rand::max(); }

    double eighth_;  // in seconds
    double bar_;     // in eighths
    double sectionStart_ = 0;
    int nextChannel_ = 0;
    std::map<std::string, Player> players_;
    std::map<std::string, Line> lines_;
    std::map<std::string, Line> harmonies_;
    std::minstd_rand whims_;
    Midi midi_;
};

Track Performed(const std::filesystem::path& midiFile, const std::filesystem::path& soundFont) {
    // Left to itself fluidsynth would unpack the whole sound font, and the system's default one too.
    constexpr const char* kSettings =
        "-o synth.dynamic-sample-loading=1 -o synth.default-soundfont= -o synth.lock-memory=0 -o synth.chorus.active=0 "
        "-o synth.reverb.room-size=0.7 -o synth.reverb.damp=0.4 -o synth.reverb.width=0.9 -o synth.reverb.level=0.7";
    // Raw samples arrive on standard output, so -q keeps messages out of them, and -f /dev/null
    // keeps a user's own fluidsynth configuration from changing the sound. The rate and the two
    // channels have to match what the track assumes, as raw data carries no header.
    return Track::OutputOf(fmt::format("fluidsynth -niq -f /dev/null {} -r {} -T raw -O float -F - {} {}", kSettings,
                                       Track::kRate, Quoted(soundFont), Quoted(midiFile)),
                           2);
}

}  // namespace

void BakeScore(const std::vector<Statement>& score, const std::filesystem::path& soundFont,
               const std::filesystem::path& file) {
    // The first statement describes the whole piece and is not played. The score must not be
    // empty, which ReadStatements ensures.
    const Statement& piece = score.front();
    Band band(piece);
    for (auto statement = score.begin() + 1; statement != score.end(); ++statement) band.Read(*statement);

    const std::filesystem::path midiFile = file.stem() += ".mid";
    // The temporary stream is closed at the end of this line, so the file is complete before
    // fluidsynth opens it.
    std::ofstream(midiFile, std::ios::binary) << band.MidiFile();
    Track track = Performed(midiFile, soundFont);
    if (piece.keyword == "round") {
        // Cuts at the musical length, so that the repeat falls on the beat.
        track.CloseLoop(band.Seconds(), false);
    } else {
        track.TrimSilentEnd();
    }
    // Comes last, because closing the loop or trimming changes both loudness and peak.
    track.SetLoudness(piece.Setting("loudness", kUsualLoudness), &Loudness::Integrated);
    track.Save(file);
}

}  // namespace tl
