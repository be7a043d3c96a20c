#pragma once

#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace dravelin {

class SceneObject;
class Text;

// Tells a banned player until when.
class BannedPanel : public Component {
public:
    static constexpr int kTimedBan = 1;

    Ref<SceneObject> panel;
    Ref<Text> banTimeTxt;
    Ref<Text> banTimeLabel;

    // Shown only for a timed ban.
    void SetBanEndDate(DateTime end);

protected:
    void OnStart() override;
};

}  // namespace dravelin
