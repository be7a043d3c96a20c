#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace dravelin {

class SceneObject;

// The privacy-policy panel, and plain preference setters for controls.
class SetDatabaseValue : public Component {
public:
    std::string PrefsKey;
    Ref<SceneObject> privacyPanel;

    // Shows the panel exactly while the policy is not accepted.
    void CheckPrivacy();
    void SetPrivacy();
    void SetInt(int value);
    void SetFloat(float value);
    void SetString(const std::string& value);
};

}  // namespace dravelin
