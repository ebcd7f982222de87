// Turning a score into the tracks of a MIDI file: a first track with the title, credit, time,
// key and tempo (slowing down over the ending), then one track per voice with its instrument and
// its notes, the sections played in the order of the form. Notes are shaped a little: the first
// beat of a bar is stressed, notes between beats are lighter, a section played again is softer
// (the echo) and each note sounds for the voice's gate of its length. Every track ends at the
// same moment, the end of the last bar, so the tune can start again at once. Pure C++.
#pragma once

#include <vector>

#include "resources/generators/midi/midi_file.h"
#include "resources/generators/midi/score.h"

namespace falbrin::midi {

/// The tracks of a standard MIDI file (format 1) that play the score.
std::vector<Track> ArrangeScore(const Score& score);

}  // namespace falbrin::midi
