#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/rect.h"

namespace dravelin {

// What a player sees of the widgets: the texts shown and the controls that take pointers (buttons, toggles, sliders,
// text fields, and whatever listens to presses). The pilot lists them and presses controls by their label through the
// real pointer path.
struct ScreenItem {
    enum class Kind { Text, Control };

    Kind kind = Kind::Text;
    std::string label;     // The text, or a control's first label; the object's name for a control without one.
    std::string name;      // The object's name without "(Clone)".
    Rect rect;             // Window pixels.
    bool covered = false;  // Something in front of it takes the pointer at its centre.
    bool onScreen = true;  // Its centre lies in the window and inside its clip.
    bool interactable = true;

    // Where a press lands.
    Vec2 Center() const { return rect.Center(); }
};

class ScreenReader {
public:
    // In drawing order.
    static std::vector<ScreenItem> Items();
    // The labels of the texts among Items() that lie on the screen, covered or not: light enough to ask before every
    // frame, as what covers them is not sought.
    static std::vector<std::string> Texts();
    // A control with that label or name, else a text with it; one that can be pressed comes first.
    static std::optional<ScreenItem> Find(std::string_view labelOrName);
};

}  // namespace dravelin
