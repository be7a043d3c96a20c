#pragma once

namespace dravelin {

// Offers every sound and piece of music of the game under its name (sound_names.h, engine_sound.h). Each is made on
// first use; a piece of music is rendered off the game's thread, together with the others of its kind.
void RegisterSounds();

// Begins rendering every piece of music off the game's thread, so that the first scene with music finds it made.
// Rendering one takes most of a second; the game calls this as it starts, well before its menu.
void PrepareMusic();

}  // namespace dravelin
