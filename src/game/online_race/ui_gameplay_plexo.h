#pragma once

#include <memory>
#include <vector>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/online_race/ui_player_name_tag.h"

namespace dravelin {

class Template;

// The online race's gap: a slider from falling a whole lead behind to leading by one, a word for it, the
// opponent's name tag once its car has come, and the wait for it until then.
class ZD_UI_GameplayPlexo : public Component {
public:
    std::vector<Ref<ZD_UI_PlayerNameTag>> nameTags;
    std::shared_ptr<const Template> playerNameTag;
    Ref<SceneObject> playerNameTagContent;
    Ref<SceneObject> waitingOpponent;
    Ref<Slider> overtakingSlider;
    Ref<Text> overtakingText;

    // The words for a gap in metres.
    static const char* GapText(float gap);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void PlayerSpawned(int view);
};

}  // namespace dravelin
