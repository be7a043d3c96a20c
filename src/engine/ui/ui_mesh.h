#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/rect.h"

namespace dravelin {

class SceneObject;
class Texture;

// One corner as the widget shader reads it.
struct UiVertex {
    float x, y;                                   // Window pixels.
    float u, v;                                   // Into the image or the glyph page.
    float shapeX, shapeY;                         // From the centre of the rounded rectangle, in the widget's units.
    float halfWidth, halfHeight, radius, border;  // The rounded rectangle; no width means none.
    float mode;                                   // See UiMesh::Mode.
    float smoothing;                              // The widget's units in a pixel, over which edges fade.
    float clip[4];                                // Window pixels: left, bottom, right, top.
    std::uint8_t color[4];
};

// The triangles of the canvases, in drawing order, gathered into runs that a draw call each can take. A software
// renderer pays for every step of a shader on every pixel, so each run is drawn by the variant that has just the steps
// of its pieces, and pieces join a run only when they need the same steps and textures. A piece may move to an
// earlier run past pieces that it does not overlap, since their order cannot change a pixel: a screen of panels and
// labels takes one run for the panels' insides, one for their rims and one for the labels. Pieces that cannot be seen
// (wholly see-through, off screen or clipped away) are dropped.
class UiMesh {
public:
    enum class Mode { Plain = 0, Image = 1, Glyph = 2 };

    // What the pieces of a run need of the shader.
    enum Feature : unsigned { kImage = 1, kGlyphs = 2, kShape = 4, kClip = 8, kFeatureCount = 16 };

    // Window pixels from which a rounded panel is cut into a plain inside and a rim: only the rim needs the shape's
    // distance field. A picture has a run of its own for each part, so it is cut only when large.
    static constexpr float kLargePixels = 2000;
    static constexpr float kLargePicturePixels = 40000;
    // How many earlier pieces a piece is tested against before it is taken to overlap them; it bounds the work on
    // a screen of many pieces.
    static constexpr int kOverlapTests = 256;

    struct Run {
        const Texture* image = nullptr;
        const Texture* glyphs = nullptr;
        int firstIndex = 0;
        int indexCount = 0;
        unsigned features = 0;
    };

    // A rounded rectangle (or an outline of one) that cuts out what one Begin draws.
    struct Shape {
        Rect rect;
        float radius = 0;
        float border = 0;  // 0 fills it.
    };

    void Clear();

    // Where the following vertices come from. The texture must outlive the drawing of the frame.
    void Begin(const SceneObject& object, Mode mode, const Texture* texture, Color color, const Rect& clip,
               const Shape* shape = nullptr);
    // In the object's own space; returns its index for Triangle.
    int Vertex(Vec2 local, Vec2 uv);
    void Triangle(int a, int b, int c);
    // Two triangles, corners in the order lower left, upper left, upper right, lower right.
    void Quad(const Rect& local, const Rect& uv);

    // Gathers the pieces into runs; `screen` is the window's rectangle in pixels. Indices and Runs are the result.
    void Finish(const Rect& screen);

    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Run>& Runs() const { return runs_; }

private:
    // What one Begin added.
    struct Piece {
        unsigned features = 0;
        const Texture* image = nullptr;
        const Texture* glyphs = nullptr;
        int firstIndex = 0;
        int indexCount = 0;
        Rect clip;
        Vec2 low, high;  // Of its vertices, window pixels.
        bool seen = true;
        Rect shown;  // What it may cover, once finished.
    };
    struct Batch {
        Run run;
        Rect bounds;
        std::vector<int> pieces;
    };

    int LastOverlapping(const std::vector<Batch>& batches, const Piece& piece) const;

    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> pieceIndices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Piece> pieces_;
    std::vector<Run> runs_;
    std::vector<Batch> batches_;

    const SceneObject* object_ = nullptr;
    Mode mode_ = Mode::Plain;
    UiVertex pattern_{};
    Shape shape_;
    bool hasShape_ = false;
};

}  // namespace dravelin
