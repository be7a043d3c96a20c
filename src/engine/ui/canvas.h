#pragma once

#include "engine/scene/component.h"

namespace dravelin {

// The root of a tree of widgets, drawn over the 3D picture in the order of `sortingOrder` (higher on top), and within
// it parents before children and siblings in their order. A canvas on a root object covers the window: it lays out
// the 1920 x 1080 reference canvas scaled to the window. One under another canvas is only a sorting order of its own.
class Canvas : public Component {
public:
    enum class ScaleMode {
        // The whole reference canvas fits the window; the longer side gets more room.
        Expand,
        // Scaled by the width, the height or a blend of the two (0 width, 1 height).
        MatchWidthOrHeight,
    };

    static constexpr float kReferenceWidth = 1920;
    static constexpr float kReferenceHeight = 1080;

    int sortingOrder = 0;
    ScaleMode scaleMode = ScaleMode::Expand;
    float match = 0.5f;

    // Window pixels per reference unit.
    float ScaleFactor() const;
    // The canvas that this one's widgets are laid out on.
    bool IsRoot() const;

protected:
    void OnEnable() override;
};

// Fades a branch of widgets and decides whether it takes pointers. An invisible branch (opacity 0) blocks nothing.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    // False: no control below takes pointers, though they still block those behind them.
    bool interactable = true;
    // False: pointers pass through the branch to whatever lies behind.
    bool blocksRaycasts = true;
    // True: the groups above have no say here.
    bool ignoreParentGroups = false;
};

// Clips the widgets below to its rectangle, as a scroll view's viewport does.
class RectMask : public Component {};

}  // namespace dravelin
