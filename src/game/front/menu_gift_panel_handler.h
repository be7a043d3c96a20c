#pragma once

#include <map>

#include "engine/ui/text.h"

namespace dravelin {

enum class GiftPanelSelection { freegift = 0, ourgames = 1, rateus = 2 };

// One tab of the gift panel: its label, its marker and its page.
struct GiftPanelTextSceneObject {
    Ref<Text> txt;
    Ref<SceneObject> selected;
    Ref<SceneObject> Panel;
};

using GiftPanelTextButtonPropertyDict = std::map<GiftPanelSelection, GiftPanelTextSceneObject>;

// The gift panel's three tabs; it opens on the free gift.
class MenuGiftPanelHandler : public Component {
public:
    GiftPanelTextButtonPropertyDict panels;
    Color normalTextColor = Color::Hex(0x9AA3B2);
    Color selectedTextColor = kWhite;
    // Not the tab it opens on, so that the first opening draws it.
    GiftPanelSelection currentType = GiftPanelSelection::ourgames;

    // A tab's button. The tab already shown is not drawn again.
    void ChagePanel(GiftPanelSelection typeNum);

protected:
    void OnEnable() override;
};

}  // namespace dravelin
