#pragma once

#include <map>
#include <vector>

#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace dravelin {

// The store's tab strip over its horizontally scrolled page: a tab jumps to its section, and scrolling lights the tab
// of the section in view.
class InAppSliderController : public Component {
public:
    Ref<ScrollRect> scrollRect;
    std::map<int, Ref<SceneObject>> iapSlider;  // Section index to its tab.
    std::vector<float> sliderEps;               // Ascending: the scroll position where each section begins.
    int textIndex = 0;                          // The child of a tab that holds its label.
    Color selectTextColor = kWhite;
    Color notSelectedColor = Color::Hex(0x808080);
    float normalizedPosition = 0;
    int scrollIndex = 0;

    // Lights the tab of that section.
    void ChangeSlider(int value);
    // A tab's button: scrolls to its section.
    void ChangeSliderButton(int value);
    // The scroll view moved.
    void OnScrolled(Vec2 position);

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void Listen(bool on);
    bool listening_ = false;
};

}  // namespace dravelin
