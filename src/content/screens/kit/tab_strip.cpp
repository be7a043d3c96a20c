/*
 * Lays out equal tabs in a row, each a Toggle in one shared group, with a bar as the toggle's
 * graphic and a TabLook that brightens the label of the tab that is on. The first selection is
 * made while building; each look hooks its toggle later, in OnStart, and starts from the state it
 * finds.
 */
#include "content/screens/kit/tab_strip.h"

#include "content/screens/kit/parts.h"
#include "content/screens/kit/state_look.h"
#include "engine/ui/layout_group.h"
#include "game/common/ui_button_sound.h"

namespace dravelin::kit {
namespace {

constexpr float kBarHeight = 6;

// Lights the label of the tab that is on.
class TabLook : public StateLook {
public:
    Ref<Toggle> tab;

protected:
    void OnStart() override {
        StateLook::OnStart();
        tab = Object().Get<Toggle>();
        tab->onValueChanged.AddPersistentListener(this, [this](bool) { Light(); });
        Light();
    }

private:
    void Light() {
        // The base look's label colour doubles as the on or off colour here; a disabled tab still
        // shows labelDisabled.
        labelColor = tab->IsOn() ? kText : kMuted;
        Show(tab->CurrentState());
    }
};

}  // namespace

TabStrip MakeTabStrip(SceneObject& parent, std::string name, const std::vector<std::string>& labels, float tabWidth) {
    const float width = tabWidth * static_cast<float>(labels.size());
    SceneObject& strip = AddBox(parent, std::move(name), {width, kControlHeight});
    AddImage(strip, kPanel, kRadius);
    LayoutGroup& row = strip.Add<LayoutGroup>();
    row.kind = LayoutGroup::Kind::Row;
    row.spacing = 0;
    row.stretchAcross = true;
    ToggleGroup& group = strip.Add<ToggleGroup>();

    TabStrip made{&strip, &group, {}};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SceneObject& tab = AddBox(strip, labels[i], {tabWidth, kControlHeight});
        UiImage& background = AddImage(tab, kTransparent, kRadius);
        Toggle& toggle = tab.Add<Toggle>();
        tab.Add<ZD_UIButtonSound>();
        Text& text = AddLabel(tab, "Label", labels[i], kButtonText, kMuted);
        SceneObject& bar = tab.AddChild("Bar");
        // The bar is inset by 48 at each end: 164 of a 260 wide tab, so a tab has to be wider than
        // 96.
        bar.Add<RectTransform>().Place({0.5f, 0}, {0, 4}, {tabWidth - 2 * kMargin, kBarHeight});
        UiImage& marker = AddImage(bar, kAccent, kBarHeight / 2);
        marker.raycastTarget = false;
        toggle.graphic = &marker;
        // The value is set before the toggle joins the group, so the group meets the first tab
        // already on and the others off.
        toggle.SetIsOnWithoutNotify(i == 0);
        toggle.SetGroup(&group);

        TabLook& look = tab.Add<TabLook>();
        look.background = &background;
        look.fill = {kTransparent, Color::Hex(0xFFFFFF, 0.06f), Color::Hex(0x000000, 0.2f), kTransparent};
        look.labels = {&text};
        look.labelDisabled = Color::Hex(0x9AA4B2, 0.5f);
        look.shrinkWhenPressed = false;
        made.tabs.push_back(&toggle);
    }
    return made;
}

}  // namespace dravelin::kit
