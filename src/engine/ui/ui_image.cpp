#include "engine/ui/ui_image.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace dravelin {
namespace {

// A full circle of a radial fill is drawn in at least this many slices.
constexpr int kRadialSlices = 48;

Vec2 UvOf(const Rect& rect, Vec2 local) {
    return {(local.x - rect.x) / rect.width, (local.y - rect.y) / rect.height};
}

// Where a ray from the centre at this angle (clockwise from up, degrees) leaves the rectangle.
Vec2 EdgePoint(const Rect& rect, float degrees) {
    const float radians = degrees * kRadiansPerDegree;
    const Vec2 direction{std::sin(radians), std::cos(radians)};
    const Vec2 half = rect.Size() / 2;
    const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e9f;
    const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e9f;
    return rect.Center() + direction * std::min(tx, ty);
}

void FillRadial(UiMesh& mesh, const Rect& rect, float amount, bool anticlockwise) {
    const float sweep = 360 * amount;
    const int slices = std::max(1, static_cast<int>(std::ceil(kRadialSlices * amount)));
    const int centre = mesh.Vertex(rect.Center(), UvOf(rect, rect.Center()));
    int previous = -1;
    for (int slice = 0; slice <= slices; ++slice) {
        const float angle = sweep * static_cast<float>(slice) / static_cast<float>(slices);
        const Vec2 point = EdgePoint(rect, anticlockwise ? -angle : angle);
        const int current = mesh.Vertex(point, UvOf(rect, point));
        if (previous >= 0) mesh.Triangle(centre, previous, current);
        previous = current;
    }
}

// What a rounded rectangle shows: a colour, or a part of a picture tinted by it.
struct Paint {
    const Texture* texture = nullptr;
    Color color;
    Rect uv{0, 0, 1, 1};
};

// A large rounded panel, picture or outline in pieces: only its rim needs the shape's distance field, and the software
// renderer pays for that on every pixel it covers. The pieces do not overlap, so a see-through panel shows no seams.
// Each piece of the rim is a piece of the mesh of its own, so that what lies inside the panel is not taken to overlap
// the rim.
bool FillLargeShape(UiMesh& mesh, const SceneObject& object, const Rect& rect, const UiMesh::Shape& shape,
                    const Paint& paint, const Rect& clip) {
    const float scale = std::max(std::abs(object.Scale().x), 1e-6f);
    const float large = paint.texture ? UiMesh::kLargePicturePixels : UiMesh::kLargePixels;
    if (rect.width * rect.height * scale * scale < large) return false;
    const float edge = 2 / scale;  // Room for the smoothing of the straight edges.
    const bool ring = shape.border > 0;
    const float strip = ring ? shape.border + edge : edge;
    const float corner = std::max(shape.radius, strip);
    if (rect.width < 2 * corner + 2 * edge || rect.height < 2 * corner + 2 * edge) return false;

    const UiMesh::Mode mode = paint.texture ? UiMesh::Mode::Image : UiMesh::Mode::Plain;
    const auto uvOf = [&](Vec2 point) {
        const Vec2 along = UvOf(rect, point);
        return Vec2{paint.uv.x + along.x * paint.uv.width, paint.uv.y + along.y * paint.uv.height};
    };
    const auto quad = [&](float x0, float y0, float x1, float y1) {
        mesh.Quad(Rect::FromCorners({x0, y0}, {x1, y1}), Rect::FromCorners(uvOf({x0, y0}), uvOf({x1, y1})));
    };
    const Vec2 lo = rect.Min(), hi = rect.Max();
    if (!ring) {
        mesh.Begin(object, mode, paint.texture, paint.color, clip);
        quad(lo.x + corner, lo.y + strip, hi.x - corner, hi.y - strip);
        quad(lo.x + strip, lo.y + corner, lo.x + corner, hi.y - corner);
        quad(hi.x - corner, lo.y + corner, hi.x - strip, hi.y - corner);
    }
    const auto rim = [&](float x0, float y0, float x1, float y1) {
        mesh.Begin(object, mode, paint.texture, paint.color, clip, &shape);
        quad(x0, y0, x1, y1);
    };
    rim(lo.x, lo.y, lo.x + corner, lo.y + corner);
    rim(hi.x - corner, lo.y, hi.x, lo.y + corner);
    rim(lo.x, hi.y - corner, lo.x + corner, hi.y);
    rim(hi.x - corner, hi.y - corner, hi.x, hi.y);
    rim(lo.x + corner, lo.y, hi.x - corner, lo.y + strip);
    rim(lo.x + corner, hi.y - strip, hi.x - corner, hi.y);
    rim(lo.x, lo.y + corner, lo.x + strip, hi.y - corner);
    rim(hi.x - strip, lo.y + corner, hi.x, hi.y - corner);
    return true;
}

}  // namespace

void UiImage::Fill(UiMesh& mesh, float opacity, const Rect& clip) {
    const Rect rect = GetRect().LocalRect();
    const float amount = fillMethod == FillMethod::Whole ? 1 : Clamp01(fillAmount);
    if (rect.IsEmpty() || amount <= 0) return;

    const UiMesh::Shape shape{rect, cornerRadius, border};
    const bool shaped = cornerRadius > 0 || border > 0;
    if (shaped && fillMethod == FillMethod::Whole &&
        FillLargeShape(mesh, Object(), rect, shape, {texture.get(), DrawnColor(opacity)}, clip)) {
        return;
    }
    mesh.Begin(Object(), texture ? UiMesh::Mode::Image : UiMesh::Mode::Plain, texture.get(), DrawnColor(opacity), clip,
               shaped ? &shape : nullptr);

    Rect part = rect;
    switch (fillMethod) {
        case FillMethod::Whole:
            break;
        case FillMethod::Horizontal:
            part.width *= amount;
            if (fillFromEnd) part.x = rect.x + rect.width - part.width;
            break;
        case FillMethod::Vertical:
            part.height *= amount;
            if (fillFromEnd) part.y = rect.y + rect.height - part.height;
            break;
        case FillMethod::Radial:
            FillRadial(mesh, rect, amount, fillFromEnd);
            return;
    }
    const Vec2 uvLow = UvOf(rect, part.Min());
    const Vec2 uvHigh = UvOf(rect, part.Max());
    mesh.Quad(part, Rect::FromCorners(uvLow, uvHigh));
}

void RawImage::Fill(UiMesh& mesh, float opacity, const Rect& clip) {
    const Rect rect = GetRect().LocalRect();
    if (!texture || rect.IsEmpty()) return;
    const UiMesh::Shape shape{rect, cornerRadius, 0};
    if (cornerRadius > 0 &&
        FillLargeShape(mesh, Object(), rect, shape, {texture.get(), DrawnColor(opacity), uvRect}, clip)) {
        return;
    }
    mesh.Begin(Object(), UiMesh::Mode::Image, texture.get(), DrawnColor(opacity), clip,
               cornerRadius > 0 ? &shape : nullptr);
    mesh.Quad(rect, uvRect);
}

}  // namespace dravelin
