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

// The triangles of the canvases, in drawing order, cut into runs that share their textures. Each run is drawn by a
// shader that does only what its pieces need, since a software renderer pays for every step of a shader on every
// pixel: so a large piece does not join a run that needs more than it does, and a run with a large piece takes in no
// small piece that needs more.
class UiMesh {
public:
    enum class Mode { Plain = 0, Image = 1, Glyph = 2 };

    // What the pieces of a run need of the shader.
    enum Feature : unsigned { kImage = 1, kGlyphs = 2, kShape = 4, kClip = 8, kFeatureCount = 16 };

    // Window pixels from which a piece counts as large.
    static constexpr float kLargePixels = 40000;

    struct Run {
        const Texture* image = nullptr;
        const Texture* glyphs = nullptr;
        int firstIndex = 0;
        int indexCount = 0;
        unsigned features = 0;
        bool hasLarge = false;
    };

    // A rounded rectangle (or an outline of one) behind what is drawn next; cleared by each BeginShape.
    struct Shape {
        Rect rect;
        float radius = 0;
        float border = 0;  // 0 fills it.
    };

    void Clear();

    // Where the following vertices come from, and how much of the widget's space they cover. The texture must
    // outlive the drawing of the frame.
    void Begin(const SceneObject& object, Mode mode, const Texture* texture, Color color, const Rect& clip,
               const Shape* shape = nullptr, float area = 0);
    // In the object's own space; returns its index for Triangle.
    int Vertex(Vec2 local, Vec2 uv);
    void Triangle(int a, int b, int c);
    // Two triangles, corners in the order lower left, upper left, upper right, lower right.
    void Quad(const Rect& local, const Rect& uv);

    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Run>& Runs() const { return runs_; }

private:
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Run> runs_;

    const SceneObject* object_ = nullptr;
    Mode mode_ = Mode::Plain;
    UiVertex pattern_{};
    Shape shape_;
    bool hasShape_ = false;
};

}  // namespace dravelin
