/*
 * Keeps the tab strip and the scrolled page in step in both directions. Scrolling searches for the
 * section around the horizontal position and recolours the labels; a tab press works out a
 * position, moves the page and recolours directly. A flag mutes the scroll listener during such a
 * jump, so that scroll events raised by it do not choose the tab.
 */
#include "game/store/in_app_slider_controller.h"

#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

// A jump lands just inside its section, so that the search would find the same section.
constexpr float kSectionInset = 0.01f;

}  // namespace

void InAppSliderController::OnStart() {
    if (scrollRect) {
        scrollRect->onValueChanged.AddListener(this, [this](Vec2 position) {
            if (listening_) OnScrolled(position);
        });
    }
    listening_ = true;
}

void InAppSliderController::OnEnable() {
    ChangeSlider(0);
}

void InAppSliderController::Listen(bool on) {
    listening_ = on;
}

void InAppSliderController::ChangeSlider(int value) {
    for (const auto& [index, tab] : iapSlider) {
        if (!tab || textIndex < 0 || textIndex >= tab->ChildCount()) continue;
        if (const Ref<Text> label = tab->Child(textIndex).Get<Text>()) {
            label->color = index == value ? selectTextColor : notSelectedColor;
        }
    }
}

void InAppSliderController::OnScrolled(Vec2 position) {
    normalizedPosition = position.x;
    const int sections = static_cast<int>(sliderEps.size());
    for (int i = 0; i < sections; ++i) {
        // The last section has no upper limit. With starts at 0, 0.4 and 0.7, a position of 0.5
        // finds section 1 and 0.9 finds section 2.
        const bool found = i < sections - 1 ? normalizedPosition > sliderEps[i] && normalizedPosition < sliderEps[i + 1]
                                            : normalizedPosition > sliderEps[i];
        if (!found) continue;
        scrollIndex = i;
        ChangeSlider(i);
        return;
    }
}

void InAppSliderController::ChangeSliderButton(int value) {
    Listen(false);
    if (scrollRect) {
        float x = 0;
        // The first and last tabs go to the very ends of the page, whatever their sections'
        // starts: of four tabs, tab 3 scrolls to 1.
        if (value == 0) {
            x = 0;
        } else if (static_cast<int>(iapSlider.size()) == value + 1) {
            x = 1;
        } else if (value > 0 && value < static_cast<int>(sliderEps.size())) {
            // Both comparisons of the search are strict, so landing on 0.4 itself would match no
            // section, while 0.41 does.
            x = sliderEps[value] + kSectionInset;
        }
        const Vec2 now = scrollRect->NormalizedPosition();
        scrollRect->SetNormalizedPosition({x, now.y});
    }
    Listen(true);
    // Lit here because the muted listener did not do it.
    ChangeSlider(value);
}

}  // namespace dravelin
