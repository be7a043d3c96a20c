#pragma once

#include "engine/core/json_record.h"

namespace dravelin {

// The stored place, size and look of one driving control on the screen.
struct UIPropertyInfo {
    Vec3 uiAnchoredPosition;
    Vec3 uiScale = kUnitScale;
    float uiTransparentVal = 1;
    bool uiIsActive = true;

    void Members(JsonMembers& member) {
        member("uiAnchoredPosition", uiAnchoredPosition), member("uiScale", uiScale);
        member("uiTransparentVal", uiTransparentVal), member("uiIsActive", uiIsActive);
    }
    bool operator==(const UIPropertyInfo&) const = default;
};

}  // namespace dravelin
