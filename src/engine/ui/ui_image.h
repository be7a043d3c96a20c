#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace dravelin {

class Texture;

// A plain colour or a picture, with rounded corners or as an outline, and filled in part for bars and dials.
class UiImage : public Graphic {
public:
    enum class FillMethod {
        Whole,
        Horizontal,  // From the left; from the right with `fillFromEnd`.
        Vertical,    // From the bottom; from the top with `fillFromEnd`.
        Radial,      // Clockwise from the top; anticlockwise with `fillFromEnd`.
    };

    std::shared_ptr<Texture> texture;  // None: the colour alone.
    float cornerRadius = 0;            // Reference units.
    float border = 0;                  // An outline this wide; 0 fills the shape.
    FillMethod fillMethod = FillMethod::Whole;
    float fillAmount = 1;
    bool fillFromEnd = false;

    void Fill(UiMesh& mesh, float opacity, const Rect& clip) override;
};

// Any texture as it stands: a video frame, a render target, a generated strip. `uvRect` picks the part shown;
// beyond 0..1 the picture repeats only if the texture is made to.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
    float cornerRadius = 0;

    void Fill(UiMesh& mesh, float opacity, const Rect& clip) override;
};

}  // namespace dravelin
