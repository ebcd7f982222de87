// The one sound channel of the program: plays WAVE sounds held in memory on the default audio
// output. A new sound stops the one still playing, as the system's wave player did. Playing runs
// on a thread of its own, so a caller that waits for the end is held without running any event of
// its window, and the sound goes on while an asynchronous caller carries on. The output is fed in
// push mode and a waited sound ends when the output reports it played out, a little (about a
// tenth of a second of silence) after the sound's own end; an output that stalls is given up.
#pragma once

#include <QByteArray>

namespace falbrin {

/// Plays a WAVE file held in memory; with wait the call returns when the sound has finished.
/// Nothing happens for bytes that are no playable WAVE sound, or when there is no audio output;
/// a sound that the output cannot play ends the wait at once.
void PlayWaveSound(const QByteArray& wave, bool wait);

/// True from the moment a sound is handed to the output until it has ended or been stopped.
bool SoundPlaying();

/// Stops the sound that is playing, if any.
void StopSound();

}  // namespace falbrin
