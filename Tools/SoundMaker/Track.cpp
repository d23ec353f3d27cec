/*
 * Reads a track's text notation into notes with a frequency, a start and a length in steps. The
 * constructor hands each line to ReadLine, which keeps counting in `stepCount`, so a line
 * continues where the one before it ended.
 */
#include "Tools/SoundMaker/Track.h"

#include "Tools/SoundMaker/Instrument.h"

#include <sstream>

namespace SoundMaker {
namespace {

double FrequencyOf(const std::string& name, const Engine::ContentNode& line) {
    // A letter's position is its semitone within the octave, with spaces standing for the sharps:
    // A is at 9, so A4 is 4 * 12 + 9 = 57, the concert pitch of 440 Hz. F#5 is 66, nine semitones
    // higher, or about 740 Hz.
    constexpr std::string_view Scale = "C D EF G A B";
    constexpr int ConcertPitch = 4 * 12 + 9;

    const bool isSharp = name.size() == 3 && name[1] == '#';
    // The length is tested first, so an empty name, as in "A4++C5", never reaches `back()`.
    if ((name.size() != 2 && !isSharp) || Scale.find(name[0]) == Scale.npos || name.back() < '0' || name.back() > '9') {
        line.Fail(fmt::format("expected a note such as A4 or F#5, found \"{}\"", name));
    }
    const int semitone = (name.back() - '0') * 12 + static_cast<int>(Scale.find(name[0])) + (isSharp ? 1 : 0);
    return 440 * std::exp2((semitone - ConcertPitch) / 12.0);
}

} // namespace

Track::Track(const Engine::ContentNode& node)
    : instrument(node.Require("instrument")), volume(NumberOr(node, "volume", 1)) {
    node.AllowOnly({"instrument", "volume", "notes"});
    const Engine::ContentNode lines = node.Require("notes");
    for (const Engine::ContentNode& line : lines.IsList() ? lines.Elements() : std::vector{lines}) {
        ReadLine(line);
    }
    if (notes.empty()) {
        lines.Expected("at least one note");
    }
}

// Every word but the bar line takes one step. "A4 - . C4+E4 |" gives A4 at step 0 with length 2, a
// rest at step 2, and C4 and E4 together at step 3.
void Track::ReadLine(const Engine::ContentNode& line) {
    std::istringstream words(line.AsString());
    for (std::string word; words >> word;) {
        if (word == "|") {
            continue;
        }
        if (word == "-") {
            for (Note& note : notes) {
                // Only notes that end exactly at this step grow, so a whole chord is held, while a
                // "-" after a rest extends nothing.
                note.length += note.start + note.length == stepCount ? 1 : 0;
            }
        } else if (word != ".") {
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');) {
                notes.push_back({FrequencyOf(name, line), stepCount, 1});
            }
        }
        ++stepCount;
    }
}

} // namespace SoundMaker
