#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/record/database.h"

namespace dravelin {

class ZD_ModApplier;

// The modification menu of the showroom: one category panel at a time, each category's button usable only when the
// shown car carries its manager, and the current car's upgrade levels. The screen recipe fills in the widget fields.
class ZD_ModHandler : public Component {
public:
    static constexpr std::string_view kNitroOn = "ON";
    static constexpr std::string_view kNitroOff = "OFF";

    Ref<ZD_ModApplier> currentApplier;
    Ref<SceneObject> wheelClass, upgradesClass;
    Ref<Button> rimButton, upgradeButton;
    Ref<Text> engineUpgradeLevel, handlingUpgradeLevel, brakeUpgradeLevel, nosUpgradeLevel, speedUpgradeLevel;
    CarMap prop;
    std::string ccn;

    static Ref<ZD_ModHandler> Instance();

    // Hides every category panel, then shows that one when given.
    void ChooseClass(SceneObject* activeClass);
    void CustoInfo();

protected:
    void OnCreate() override { CustoInfo(); }
    void OnUpdate() override;
};

}  // namespace dravelin
