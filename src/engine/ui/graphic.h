#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace dravelin {

class RectTransform;
class UiMesh;

// Anything a canvas draws. It fills its object's rectangle, and takes pointers there unless `raycastTarget` is off.
class Graphic : public Component {
public:
    Color color = kWhite;
    bool raycastTarget = true;

    // The rectangle of its object, added when missing.
    RectTransform& GetRect();
    const RectTransform& GetRect() const;

    // The look of a control's state, which multiplies `color`; controls set it.
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    // Appends its triangles; `opacity` is that of the groups above it.
    virtual void Fill(UiMesh& mesh, float opacity, const Rect& clip) = 0;

protected:
    void OnCreate() override;
    Color DrawnColor(float opacity) const;

private:
    Color tint_ = kWhite;
};

}  // namespace dravelin
