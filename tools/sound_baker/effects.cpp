/*
 * Turns recipe statements into WAV clips, running sox once for each layer of each take.
 * BakeEffects walks the statements in order, collecting phrases and baking each sound with the
 * phrases met so far, so a phrase must stand before the sounds that use it. BakeSound makes one
 * Take per variant, which renders its layers, mixes them, settles the end and the loudness, and is
 * then saved. A SoundError stops the run and leaves the clips already saved in place.
 */
#include "sound_baker/effects.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "sound_baker/track.h"

namespace tl {
namespace {

constexpr double kLoudestStretch = 0.1;  // seconds: about as long as the ear sums a short sound
constexpr double kUsualLoudness = -11;   // LUFS
constexpr double kUsualSpread = 0.1;

using Phrases = std::map<std::string, Words>;

// One variant of a sound.
class Take {
public:
    Take(const Statement& sound, const Phrases& phrases, int number)
        : sound_(sound), phrases_(phrases), number_(number) {}

    Track Record() const {
        Track mix(1);
        for (std::size_t layer = 0; layer < sound_.rows.size(); ++layer) AddLayer(layer, mix);
        if (sound_.settings.contains("loop")) {
            mix.CloseLoop(sound_.Setting("loop", 0), true);
        } else {
            mix.TrimSilentEnd();
        }
        // Loudness comes last, since closing the loop or trimming the end changes the samples it
        // is measured on.
        mix.SetLoudness(sound_.Setting("loudness", kUsualLoudness),
                        [](const Loudness& loudness) { return loudness.Loudest(kLoudestStretch); });
        return mix;
    }

private:
    void AddLayer(std::size_t layer, Track& mix) const {
        Words words;
        for (const std::string& word : sound_.rows[layer]) {
            // A word such as "a|b|c" gives each take one of its choices in turn: take number 4
            // gets 4 % 3 = 1, which is b. A word without a bar is its own single choice.
            const Words choices = Split(word, '|');
            words.push_back(choices.at(number_ % choices.size()));
        }
        if (words.size() < 3) throw SoundError("a layer needs a time, a level and a sound");
        const Track track =
            Track::OutputOf(fmt::format("sox -R -V1 -r {0} -c 1 -n -t f32 -r {0} -c 1 -{1} speed {2:.4f}", Track::kRate,
                                        Spelled({words.begin() + 2, words.end()}), Speed(layer)),
                            1);
        // Dividing by the track's peak makes the recipe's level that of the layer's peak, however
        // loud sox rendered it. The track is rendered once and mixed in at every time listed, so
        // "0,0.5" plays it twice.
        const double gain = GainOf(Number(words[1])) / track.Peak();
        for (const std::string& time : Split(words[0], ',')) mix.Mix(track, Number(time), gain);
    }

    // Steps of the golden ratio keep any few takes well apart. The layers drift a little against one another, so
    // that a take is not merely the last one played faster.
    double Speed(std::size_t layer) const {
        if (!sound_.settings.contains("takes")) return 1;
        // Maps a step to a value from -1 up to 1, with step 0 at 0, so take 0 keeps speed 1 in
        // every layer. For take 1, layer 0, scatter(1) is -0.764 and the drift 0.472 / 5 = 0.094,
        // so the usual spread of 0.1 gives a speed of 0.933.
        const auto scatter = [](double step) { return 2 * std::fmod(0.5 + step * std::numbers::phi, 1) - 1; };
        const double drift = scatter(number_ * static_cast<double>(layer + 2)) / 5;
        return 1 + sound_.Setting("spread", kUsualSpread) * (scatter(number_) + drift);
    }

    // The words as sox's arguments, with each "phrase(first,second)" written out.
    std::string Spelled(const Words& words) const {
        // Phrases are expanded recursively after their arguments are filled in, so one may pass
        // "$1" on to another. A phrase must not lead back to itself, or this would never end.
        std::string text;
        for (const std::string& word : words) {
            const std::size_t bracket = word.find('(');
            if (bracket == std::string::npos) {
                text += ' ' + Quoted(word);
                continue;
            }
            const Words arguments = Split(word.substr(bracket + 1, word.size() - bracket - 2), ',');
            text += Spelled(Filled(Named(phrases_, word.substr(0, bracket)), arguments));
        }
        return text;
    }

    static Words Filled(Words phrase, const Words& arguments) {
        for (std::string& word : phrase) {
            for (std::size_t at; (at = word.find('$')) != std::string::npos;) {
                // A placeholder is one digit counted from 1. "$0" wraps round to a huge index and
                // is refused like any other number without an argument.
                const auto index = static_cast<std::size_t>(Number(word.substr(at + 1, 1))) - 1;
                if (index >= arguments.size()) throw SoundError("nothing is given for " + word);
                word.replace(at, 2, arguments[index]);
            }
        }
        return phrase;
    }

    const Statement& sound_;
    const Phrases& phrases_;
    int number_;
};

void BakeSound(const Statement& sound, const Phrases& phrases, const std::filesystem::path& folder) {
    if (!sound.settings.contains("takes")) return Take(sound, phrases, 0).Record().Save(folder / (sound.name + ".wav"));
    // Clears earlier takes, so that lowering their number leaves no stale files. Takes count from
    // 0 but their files from 1.
    std::filesystem::remove_all(folder / sound.name);
    for (int take = 0; take < sound.Setting("takes", 1); ++take) {
        Take(sound, phrases, take).Record().Save(folder / sound.name / fmt::format("{}.wav", take + 1));
    }
}

}  // namespace

void BakeEffects(const std::vector<Statement>& recipes, const std::filesystem::path& folder) {
    Phrases phrases;
    for (const Statement& statement : recipes) {
        if (statement.keyword == "phrase") {
            Words& phrase = phrases[statement.name];
            // The rows are joined into one list of words. A second phrase of the same name adds to
            // the first instead of replacing it.
            for (const Words& row : statement.rows) phrase.insert(phrase.end(), row.begin(), row.end());
        } else if (statement.keyword == "sound") {
            BakeSound(statement, phrases, folder);
        } else {
            throw SoundError("unknown keyword " + statement.keyword);
        }
    }
}

}  // namespace tl
