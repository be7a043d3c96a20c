#pragma once

#include "engine/ui/selectable.h"

namespace dravelin {

// Clicked by a press and a release on it with no drag between.
class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    // As a click, for a key that stands for the button.
    void Press();

    void OnPointerClick(PointerEventData& event) override;
};

}  // namespace dravelin
