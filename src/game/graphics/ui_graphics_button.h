#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace dravelin {

// An in-race button that picks one graphics level; the buttons of the saved level show highlighted.
class ZD_UIGraphicsButton : public Component {
public:
    enum class graphicsLevel { Low = 0, Medium = 1, High = 2 };
    static constexpr Color kActiveColor{0.667f, 1, 0, 1};

    static inline Event<> OnOptionsChangedInGame;

    graphicsLevel _graphicsLevel = graphicsLevel::Low;
    Ref<Button> button;
    Color defButtonColor = kWhite;
    std::shared_ptr<Texture> defButtonSprite;
    std::shared_ptr<Texture> activeSprite;
    bool useSpriteChange = false;
    // The lit look without sprites; a screen may give it the colour of its own selection.
    Color activeColor = kActiveColor;
    std::vector<Ref<Light>> _lights;

    static int SavedQualityLevel();
    void OnClick();

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
};

}  // namespace dravelin
