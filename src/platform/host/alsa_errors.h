#pragma once

namespace plinkora {

// Where no sound server runs, SDL plays through ALSA, and ALSA prints each of its errors to
// standard error: eight lines of them at every start on a machine without a sound card, though
// the game says in one line of its own why it plays in silence. This sends ALSA's lines to the log
// at debug instead. Call it once SDL's audio has started, before a device is opened; where SDL has
// not loaded ALSA it does nothing.
void SendAlsaErrorsToLog();

}  // namespace plinkora
