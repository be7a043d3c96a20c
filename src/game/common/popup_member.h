#pragma once

#include "engine/scene/component.h"

namespace dravelin {

// A button's action that opens the popup held as its object's first child.
class PopupMember : public Component {
public:
    void ActivatePopup();
};

// A button's action that closes the popup around it and removes itself.
class PopupParentDisable : public Component {
public:
    void DisableMyParent();
};

}  // namespace dravelin
