#include "engine/ui/ui_mesh.h"

#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

}  // namespace

void UiMesh::Clear() {
    vertices_.clear();
    indices_.clear();
    runs_.clear();
}

void UiMesh::Begin(const SceneObject& object, Mode mode, const Texture* texture, Color color, const Rect& clip,
                   const Shape* shape, float area) {
    object_ = &object;
    mode_ = mode;
    hasShape_ = shape != nullptr;
    if (shape) shape_ = *shape;

    pattern_ = {};
    pattern_.mode = static_cast<float>(mode);
    const float scale = std::max(std::abs(object.Scale().x), 1e-6f);
    pattern_.smoothing = 1 / scale;
    pattern_.clip[0] = clip.x;
    pattern_.clip[1] = clip.y;
    pattern_.clip[2] = clip.x + clip.width;
    pattern_.clip[3] = clip.y + clip.height;
    const Color c{color.r, color.g, color.b, color.a};
    pattern_.color[0] = Byte(c.r);
    pattern_.color[1] = Byte(c.g);
    pattern_.color[2] = Byte(c.b);
    pattern_.color[3] = Byte(c.a);
    if (hasShape_) {
        pattern_.halfWidth = shape_.rect.width / 2;
        pattern_.halfHeight = shape_.rect.height / 2;
        pattern_.radius = std::min({shape_.radius, pattern_.halfWidth, pattern_.halfHeight});
        pattern_.border = shape_.border;
    }

    const Texture* image = mode == Mode::Image ? texture : nullptr;
    const Texture* glyphs = mode == Mode::Glyph ? texture : nullptr;
    const unsigned features =
        (image ? kImage : 0u) | (glyphs ? kGlyphs : 0u) | (hasShape_ ? kShape : 0u) | (clip == kUnclipped ? 0u : kClip);
    const bool large = area * scale * scale >= kLargePixels;
    bool fits = false;
    if (!runs_.empty()) {
        // The textures that the run has bound serve this piece too, and the run's shader stays lean where it counts.
        const Run& run = runs_.back();
        const bool textures =
            (!image || !run.image || run.image == image) && (!glyphs || !run.glyphs || run.glyphs == glyphs);
        const bool lean = large ? (run.features & ~features) == 0 : !(run.hasLarge && (features & ~run.features));
        fits = textures && lean;
    }
    if (!fits) runs_.push_back({nullptr, nullptr, static_cast<int>(indices_.size()), 0});
    Run& run = runs_.back();
    if (image) run.image = image;
    if (glyphs) run.glyphs = glyphs;
    run.features |= features;
    run.hasLarge = run.hasLarge || large;
}

int UiMesh::Vertex(Vec2 local, Vec2 uv) {
    UiVertex vertex = pattern_;
    const Vec3 world = object_->PointToWorld({local.x, local.y, 0});
    vertex.x = world.x;
    vertex.y = world.y;
    vertex.u = uv.x;
    vertex.v = uv.y;
    if (hasShape_) {
        const Vec2 centre = shape_.rect.Center();
        vertex.shapeX = local.x - centre.x;
        vertex.shapeY = local.y - centre.y;
    }
    vertices_.push_back(vertex);
    return static_cast<int>(vertices_.size()) - 1;
}

void UiMesh::Triangle(int a, int b, int c) {
    indices_.insert(indices_.end(),
                    {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(c)});
    runs_.back().indexCount += 3;
}

void UiMesh::Quad(const Rect& local, const Rect& uv) {
    const int a = Vertex(local.Min(), uv.Min());
    const int b = Vertex({local.x, local.y + local.height}, {uv.x, uv.y + uv.height});
    const int c = Vertex(local.Max(), uv.Max());
    const int d = Vertex({local.x + local.width, local.y}, {uv.x + uv.width, uv.y});
    Triangle(a, b, c);
    Triangle(a, c, d);
}

}  // namespace dravelin
