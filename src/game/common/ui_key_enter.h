#pragma once

#include <string>

#include "engine/ui/button.h"

namespace dravelin {

// A key that presses the button on its object: "Submit" is Enter, "Cancel" is Esc; no other name has a key.
// The button takes it only while nothing lies in front of it.
class ZD_UIKeyEnter : public Component {
public:
    std::string inputName = "Submit";
    Ref<Button> button;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    bool IsInFront() const;
};

}  // namespace dravelin
