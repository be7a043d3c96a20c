/*
 * Builds a slider from an invisible area that takes the pointers, an optional caption and a track
 * that carries the fill and the handle. The visible track parts ignore pointers, leaving them to
 * the area behind.
 */
#include "content/screens/kit/slider.h"

#include "content/screens/kit/parts.h"
#include "content/screens/kit/state_look.h"

namespace dravelin::kit {
namespace {

constexpr float kTrackHeight = 12;
constexpr float kHandleSize = 40;
constexpr float kCaptionHeight = 28;
// Clear air between the caption and the top of the handle, so the knob never seems to sit on its words.
constexpr float kCaptionGap = 6;

}  // namespace

Slider& MakeSlider(SceneObject& parent, std::string name, std::string label, Vec2 size) {
    SceneObject& object = AddBox(parent, std::move(name), size);
    // The whole height takes pointers, so the thin track is easy to hit.
    AddImage(object, kTransparent);
    Slider& slider = object.Add<Slider>();
    const bool labelled = !label.empty();
    if (labelled) {
        Text& text = AddLabel(object, "Label", std::move(label), kSmallText, kMuted, TextAlign::Left);
        text.GetRect().Place({0, 1}, {0, 0}, {size.x, kCaptionHeight});
    }

    SceneObject& track = object.AddChild("Track");
    RectTransform& trackRect = track.Add<RectTransform>();
    trackRect.anchorMin = {0, 0.5f};
    trackRect.anchorMax = {1, 0.5f};
    // Narrower than the slider by one handle, so the knob stays inside at both ends: a width of
    // 620 gives a track of 580, with 20 free on each side.
    trackRect.sizeDelta = {-kHandleSize, kTrackHeight};
    const float captionBottom = size.y / 2 - kCaptionHeight;
    // Measured from the middle, up being positive. At a height of 88 the caption ends at 16 and
    // the track sits at 16 - 6 - 20 = -10, so the knob spans -30 to 10. A labelled slider needs a
    // height of at least 74 to hold it.
    trackRect.SetAnchoredPosition({0, labelled ? captionBottom - kCaptionGap - kHandleSize / 2 : 0.0f});
    AddImage(track, kTrack, kTrackHeight / 2).raycastTarget = false;

    SceneObject& fill = AddFill(track, "Fill");
    UiImage& fillImage = AddImage(fill, kAccent, kTrackHeight / 2);
    fillImage.raycastTarget = false;
    slider.fillRect = fill.Get<RectTransform>();

    SceneObject& handle = track.AddChild("Handle");
    handle.Add<RectTransform>().sizeDelta = {kHandleSize, kHandleSize};
    handle.Get<RectTransform>()->anchorMin = {0, 0.5f};
    UiImage& knob = AddImage(handle, kText, kHandleSize / 2);
    knob.raycastTarget = false;
    slider.handleRect = handle.Get<RectTransform>();

    StateLook& look = object.Add<StateLook>();
    // The state colours go to the knob, because the object's own image is transparent.
    look.background = &knob;
    look.fill = {kText, Color::Hex(0xFFFFFF), Color::Hex(0xD8DDE3), kMuted};
    look.shrinkWhenPressed = false;
    return slider;
}

}  // namespace dravelin::kit
