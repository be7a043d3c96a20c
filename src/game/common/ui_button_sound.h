#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/pointer_event.h"

namespace dravelin {

// The click of a button: a fresh sound each press, heard while the game's sound is paused too. A control that
// cannot be pressed stays silent.
class ZD_UIButtonSound : public Component, public PointerClickHandler {
public:
    Ref<AudioSource> clickSound;  // The last one made.

    void OnPointerClick(PointerEventData& event) override;
};

}  // namespace dravelin
