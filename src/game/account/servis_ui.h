#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace dravelin {

class Button;
class GameEvent;
class SceneObject;
class Text;

// The main menu's sign-in panel: it follows whether the server copy of the record has arrived.
class ServisUI : public Component {
public:
    static constexpr float kRetrySeconds = 3;

    Ref<Text> NickName;
    Ref<Button> onlineButton;
    std::vector<Ref<SceneObject>> loginPopUps;
    std::shared_ptr<GameEvent> onDisconnected;

    void GirisYap();
    void GirisYapildi();
    void CikisYapildi();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace dravelin
