#include "resources/generators/midi/score.h"

#include <charconv>
#include <set>

#include "common/data_lines.h"
#include "resources/generators/midi/midi_file.h"

namespace falbrin::midi {

namespace {

constexpr int kMaxData = 127;
constexpr int kMaxChannel = 15;
constexpr int kMaxAccent = 40;
constexpr int kMaxGate = 100;
constexpr int kSemitonesPerOctave = 12;
constexpr int kQuartersPerWhole = 4;
constexpr std::string_view kBarLine = "|";

// Semitones above C of the letters A to G.
constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};

// Splits on spaces and tabs only. A run of blanks makes no empty words, so "A  |  D5q" gives three
// words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// The text after the first word.
std::string_view Rest(std::string_view line, std::string_view first) {
    // The first word is found at the front, because only blanks can come before it. What follows
    // is kept with its leading blanks trimmed, so a title may contain spaces.
    std::string_view rest = line.substr(line.find(first) + first.size());
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) {
        rest.remove_prefix(1);
    }
    return rest;
}

template <typename Number>
bool ToNumber(std::string_view text, Number& value) {
    // The whole text must be consumed, so "12x" and "" fail. For a double this also reads forms
    // such as 112.5.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

// Ticks of a length letter (w h q e s) with an optional dot; 0 when malformed.
std::uint32_t LengthTicks(std::string_view text) {
    // Only a single length letter is accepted, optionally followed by a dot.
    if (text.empty() || text.size() > 2 || (text.size() == 2 && text[1] != '.')) {
        return 0;
    }
    std::uint32_t ticks = 0;
    switch (text[0]) {
        case 'w':
            ticks = kTicksPerQuarter * kQuartersPerWhole;
            break;
        case 'h':
            ticks = kTicksPerQuarter * 2;
            break;
        case 'q':
            ticks = kTicksPerQuarter;
            break;
        case 'e':
            ticks = kTicksPerQuarter / 2;
            break;
        case 's':
            ticks = kTicksPerQuarter / 4;
            break;
        default:
            return 0;
    }
    // A dot adds half the length: q. is 480 + 240 = 720 ticks and s. is 120 + 60 = 180.
    return text.size() == 2 ? ticks + ticks / 2 : ticks;
}

// Reads one pitch ("F#5") from the front of text and removes it; nothing when malformed.
std::optional<int> TakePitch(std::string_view& text) {
    if (text.empty() || text[0] < 'A' || text[0] > 'G') {
        return std::nullopt;
    }
    // text[0] has been checked to lie in A..G, so the index is 0..6.
    int semitone = kLetterSemitones[text[0] - 'A'];
    text.remove_prefix(1);
    if (!text.empty() && (text[0] == '#' || text[0] == 'b')) {
        semitone += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    if (text.empty() || text[0] < '0' || text[0] > '9') {
        return std::nullopt;
    }
    const int octave = text[0] - '0';
    text.remove_prefix(1);
    // Octaves are numbered so that C4 is 60; for example, F#5 is (5 + 1) * 12 + 6 = 78. A single
    // digit gives octaves 0..9. G9 is 127, the highest key, so G#9 and A9 are refused.
    const int key = (octave + 1) * kSemitonesPerOctave + semitone;
    if (key < 0 || key > kMaxData) {
        return std::nullopt;
    }
    return key;
}

// A note, chord or rest token: its keys (none for a rest) and its length in ticks.
std::optional<ScoreNote> ParseNote(std::string_view token) {
    ScoreNote note;
    // A rest is R followed directly by its length and holds no keys.
    if (!token.empty() && token[0] == 'R') {
        token.remove_prefix(1);
    } else {
        // Chord pitches are joined with +. For "G3+B3+D4h." this gives the keys 55, 59 and 62 and
        // leaves "h." as the length.
        while (true) {
            const auto key = TakePitch(token);
            if (!key) {
                return std::nullopt;
            }
            note.keys.push_back(*key);
            if (token.empty() || token[0] != '+') {
                break;
            }
            token.remove_prefix(1);
        }
    }
    // Any leftover text that is not a length letter with an optional dot makes LengthTicks return
    // 0, so trailing characters are refused here as well.
    note.length = LengthTicks(token);
    if (note.length == 0) {
        return std::nullopt;
    }
    return note;
}

// Holds the score being built, the first error and the current line number while the text is
// walked. One Reader reads one text.
class Reader {
  public:
    std::optional<Score> read(std::string_view text, ScoreError* error) {
        // Once a failure is recorded the remaining lines are skipped, so the reported line is the
        // first bad one.
        ForEachDataLine(text, [this](int line, std::string_view content) {
            if (error_.reason.empty()) {
                line_ = line;
                readLine(content);
            }
        });
        // The checks across voices run only when every line has been read without a fault.
        if (error_.reason.empty()) {
            checkWhole();
        }
        if (!error_.reason.empty()) {
            if (error != nullptr) {
                *error = error_;
            }
            return std::nullopt;
        }
        return score_;
    }

  private:
    void fail(std::string reason) {
        // Only the first failure is kept; later calls change nothing.
        if (error_.reason.empty()) {
            error_ = ScoreError{line_, std::move(reason)};
        }
    }

    void readLine(std::string_view line) {
        const std::vector<std::string_view> words = Words(line);
        const std::string_view first = words[0];
        // Bar lines are recognised first, by a | as the second word, so any label can name a
        // section, even a keyword such as tempo.
        if (words.size() > 1 && words[1] == kBarLine) {
            readBars(first, words);
        } else if (first == "title") {
            score_.title = Rest(line, first);
        } else if (first == "credit") {
            score_.credit = Rest(line, first);
        } else if (first == "tempo" && words.size() == 2) {
            if (!ToNumber(words[1], score_.tempo) || score_.tempo <= 0) {
                fail("tempo must be a positive number");
            }
        } else if (first == "time" && words.size() == 2) {
            readTime(words[1]);
        } else if (first == "key" && words.size() == 3) {
            if (!ToNumber(words[1], score_.sharps) || score_.sharps < -7 || score_.sharps > 7 ||
                (words[2] != "major" && words[2] != "minor")) {
                fail("key needs sharps (-7..7) and major or minor");
            }
            score_.minor = words[2] == "minor";
        } else if (first == "form" && words.size() > 1) {
            // A later form line replaces the whole form.
            score_.form.assign(words.begin() + 1, words.end());
        } else if (first == "echo" && words.size() == 2) {
            if (!ToNumber(words[1], score_.echo)) {
                fail("echo must be a whole number");
            }
        } else if (first == "ending" && words.size() == 3) {
            // endingBars may be 0; checkWhole later checks that the ending fits within the tune.
            if (!ToNumber(words[1], score_.endingBars) || score_.endingBars < 0 ||
                !ToNumber(words[2], score_.endingTempo) || score_.endingTempo <= 0) {
                fail("ending needs a number of bars and a positive tempo");
            }
        } else if (first == "voice" && words.size() >= 2) {
            readVoice(words);
        } else {
            // A keyword line with the wrong number of words also ends up here.
            fail("unknown line");
        }
    }

    void readTime(std::string_view text) {
        const auto slash = text.find('/');
        const bool ok = slash != std::string_view::npos &&
                        ToNumber(text.substr(0, slash), score_.beatsPerBar) &&
                        ToNumber(text.substr(slash + 1), score_.beatUnit);
        // The beat unit must be a power of two that a quarter divides into whole ticks.
        const bool unit = score_.beatUnit == 1 || score_.beatUnit == 2 || score_.beatUnit == 4 ||
                          score_.beatUnit == 8 || score_.beatUnit == 16;
        // beatTicks divides 1920 ticks by the unit, and each allowed unit gives whole ticks: 8
        // gives 240 and 16 gives 120.
        if (!ok || !unit || score_.beatsPerBar < 1) {
            fail("time must be beats/unit, the unit 1, 2, 4, 8 or 16");
        }
    }

    void readVoice(const std::vector<std::string_view>& words) {
        ScoreVoice voice;
        voice.name = words[1];
        struct Setting {
            std::string_view name;
            int* value;
            int low;
            int high;
        };
        // Each entry points at a field of the local voice, so a matched setting is parsed straight
        // into it. A setting that is not given keeps its default from ScoreVoice.
        const Setting settings[] = {
            {"program", &voice.program, 0, kMaxData},   {"channel", &voice.channel, 0, kMaxChannel},
            {"velocity", &voice.velocity, 1, kMaxData}, {"accent", &voice.accent, 0, kMaxAccent},
            {"gate", &voice.gate, 1, kMaxGate},         {"volume", &voice.volume, 0, kMaxData},
            {"pan", &voice.pan, 0, kMaxData},           {"reverb", &voice.reverb, 0, kMaxData}};
        // The words are "voice", the name and then name-value pairs, so a complete line has an
        // even count.
        if (words.size() % 2 != 0) {
            fail("voice settings come in pairs of name and value");
            return;
        }
        for (std::size_t i = 2; i < words.size(); i += 2) {
            const Setting* setting = nullptr;
            for (const Setting& s : settings) {
                // Every entry is scanned and the match is kept. A setting given twice on one line
                // takes its last value.
                setting = s.name == words[i] ? &s : setting;
            }
            // ToNumber has already written the value when its range is checked. On failure the
            // voice is never added to the score.
            if (setting == nullptr || !ToNumber(words[i + 1], *setting->value) ||
                *setting->value < setting->low || *setting->value > setting->high) {
                fail("unknown voice setting or value out of range: " + std::string(words[i]));
                return;
            }
        }
        score_.voices.push_back(std::move(voice));
    }

    // "A | bar | bar |": each bar must fill the time signature exactly.
    void readBars(std::string_view label, const std::vector<std::string_view>& words) {
        if (score_.voices.empty()) {
            fail("bars before the first voice");
            return;
        }
        // operator[] creates the section on first use. A later line with the same label in the
        // same voice continues that section, because note starts count from the section's length
        // so far.
        ScoreSection& section = score_.voices.back().sections[std::string(label)];
        std::uint32_t bar = 0;
        for (std::size_t i = 2; i < words.size(); ++i) {
            if (words[i] == kBarLine) {
                // In 3/4 a bar has 1440 ticks. D5q G4e A4e B4e C5e is 480 + 4 * 240 = 1440, so it
                // passes.
                if (bar != score_.barTicks()) {
                    // The bar number is the count of bars already closed plus one.
                    fail("bar " + std::to_string(section.length / score_.barTicks() + 1) +
                         " of section " + std::string(label) + " lasts " + std::to_string(bar) +
                         " ticks, not " + std::to_string(score_.barTicks()));
                    return;
                }
                section.length += bar;
                bar = 0;
                continue;
            }
            auto note = ParseNote(words[i]);
            if (!note) {
                fail("not a note, chord or rest: " + std::string(words[i]));
                return;
            }
            // Rests advance bar but are not stored, so a silence is just a gap between stored
            // starts.
            note->start = section.length + bar;
            bar += note->length;
            if (!note->keys.empty()) {
                section.notes.push_back(std::move(*note));
            }
        }
        // A line must end on |; otherwise its trailing notes would belong to no closed bar.
        if (bar != 0) {
            fail("the last bar of the line is not closed with |");
        }
    }

    // Every voice has every section of the form, each section equally long in every voice.
    void checkWhole() {
        line_ = 0;
        if (score_.voices.empty() || score_.form.empty()) {
            fail("a score needs a form and at least one voice");
            return;
        }
        // The set removes repeats, so the form A A B B checks only A and B.
        const std::set<std::string> used(score_.form.begin(), score_.form.end());
        for (const ScoreVoice& voice : score_.voices) {
            for (const auto& [name, section] : voice.sections) {
                if (used.count(name) == 0) {
                    fail("section " + name + " of " + voice.name + " is not in the form");
                    return;
                }
            }
            for (const std::string& name : used) {
                const auto it = voice.sections.find(name);
                // The first voice sets the reference length of each section; it is also compared
                // with itself.
                const auto& other = score_.voices.front().sections;
                if (it == voice.sections.end() || other.count(name) == 0 ||
                    it->second.length != other.at(name).length) {
                    fail("section " + name + " of " + voice.name +
                         " is missing or not as long as in " + score_.voices.front().name);
                    return;
                }
            }
        }
        // For example, ending 2 in 3/4 needs 2 * 1440 = 2880 ticks within the tune.
        if (static_cast<std::uint32_t>(score_.endingBars) * score_.barTicks() >
            score_.totalTicks()) {
            fail("the ending is longer than the tune");
        }
    }

    Score score_;
    ScoreError error_;
    int line_ = 0;
};

}  // namespace

std::uint32_t Score::beatTicks() const {
    // After reading, beatUnit is 1, 2, 4, 8 or 16, so 1920 divides exactly; a quarter-note beat is
    // 480 ticks.
    return static_cast<std::uint32_t>(kTicksPerQuarter * kQuartersPerWhole / beatUnit);
}

std::uint32_t Score::barTicks() const {
    // For 3/4 this gives 3 * 480 = 1440.
    return beatTicks() * static_cast<std::uint32_t>(beatsPerBar);
}

std::uint32_t Score::totalTicks() const {
    std::uint32_t total = 0;
    if (voices.empty()) {
        return total;
    }
    // Each repeat in the form counts again. With A and B of 8 bars of 3/4 each, A A B B gives 4 *
    // 8 * 1440 = 46080. Lengths come from the first voice, which checkWhole makes match every
    // other voice; a section the first voice lacks adds 0.
    for (const std::string& name : form) {
        const auto it = voices.front().sections.find(name);
        total += it == voices.front().sections.end() ? 0 : it->second.length;
    }
    return total;
}

std::optional<Score> ParseScore(std::string_view text, ScoreError* error) {
    // A new Reader is used for each call, so nothing carries over from one score to the next.
    return Reader().read(text, error);
}

}  // namespace falbrin::midi
