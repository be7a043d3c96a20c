#pragma once

namespace dravelin {

// Offers every sound and piece of music of the game under its name (sound_names.h, engine_sound.h). Each is made on
// first use; a piece of music is rendered off the game's thread, together with the others of its kind.
void RegisterSounds();

}  // namespace dravelin
