/*
 * Builds a row with a label at the left and a track with a knob at the right, driven by one Toggle
 * on the row. MakeSwitch fills in the look's fields after adding it, and the look's OnStart later
 * hooks the toggle. From then on a value change runs Slide and a mere state change runs the
 * inherited Show.
 */
#include "content/screens/kit/switch.h"

#include "content/screens/kit/parts.h"
#include "content/screens/kit/state_look.h"
#include "game/common/ui_button_sound.h"

namespace dravelin::kit {
namespace {

constexpr Vec2 kTrackSize{96, 52};
constexpr float kKnobInset = 6;

// Moves the knob and colours the track by the switch's state.
class SwitchLook : public StateLook {
public:
    Ref<UiImage> track;
    Ref<RectTransform> knob;

protected:
    void OnStart() override {
        // The base hooks state changes and paints once before the fills are chosen; Slide, called
        // below, picks them and paints again.
        StateLook::OnStart();
        Object().Get<Toggle>()->onValueChanged.AddPersistentListener(this, [this](bool) { Slide(); });
        Slide();
    }

private:
    void Slide() {
        const bool on = Object().Get<Toggle>()->IsOn();
        fill.normal = on ? kAccent : kTrack;
        fill.hover = on ? kAccentHover : Color::Hex(0x4A525E);
        fill.pressed = on ? kAccentPressed : Color::Hex(0x2E343D);
        // 96 - 52 gives a travel of 44, so the knob sits 22 to either side of its anchor. With the
        // anchor in the middle, the 40 wide knob reaches 42 of the track's half width of 48,
        // leaving the inset of 6.
        const float travel = kTrackSize.x - kTrackSize.y;
        knob->SetAnchoredPosition({on ? travel / 2 : -travel / 2, 0});
        Show(Object().Get<Toggle>()->CurrentState());
    }
};

}  // namespace

Toggle& MakeSwitch(SceneObject& parent, std::string name, std::string label, Vec2 size) {
    SceneObject& object = AddBox(parent, std::move(name), size);
    AddImage(object, kTransparent);
    Toggle& toggle = object.Add<Toggle>();
    object.Add<ZD_UIButtonSound>();
    Text& text = AddLabel(object, "Label", std::move(label), kBodyText, kText, TextAlign::Left);
    text.GetRect().Stretch(0, 0, kTrackSize.x + kGap, 0);

    SceneObject& track = object.AddChild("Track");
    track.Add<RectTransform>().Place({1, 0.5f}, {}, kTrackSize);
    UiImage& trackImage = AddImage(track, kTrack, kTrackSize.y / 2);
    trackImage.raycastTarget = false;
    SceneObject& knob = AddBox(track, "Knob", {kTrackSize.y - 2 * kKnobInset, kTrackSize.y - 2 * kKnobInset});
    AddImage(knob, kText, kTrackSize.y / 2).raycastTarget = false;

    SwitchLook& look = object.Add<SwitchLook>();
    look.background = &trackImage;
    look.track = &trackImage;
    look.knob = knob.Get<RectTransform>();
    look.labels = {&text};
    look.labelColor = kText;
    look.labelDisabled = kMuted;
    look.shrinkWhenPressed = false;
    return toggle;
}

}  // namespace dravelin::kit
