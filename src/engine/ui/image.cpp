/*
 * Draws image widgets by working out a local rectangle, calling Begin on the mesh and then adding
 * vertices to it. A partial fill cuts the rectangle and its texture coordinates together, so the
 * picture is revealed rather than squeezed. A radial fill adds a fan of triangles around the
 * centre instead of one quad.
 */
#include "engine/ui/image.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace dravelin {
namespace {

// A full circle of a radial fill is drawn in at least this many slices.
constexpr int kRadialSlices = 48;

// Divides by the width and height, so the rectangle must not be empty; Image::Fill returns early
// for one that is.
Vec2 UvOf(const Rect& rect, Vec2 local) {
    return {(local.x - rect.x) / rect.width, (local.y - rect.y) / rect.height};
}

// Where a ray from the centre at this angle (clockwise from up, degrees) leaves the rectangle.
Vec2 EdgePoint(const Rect& rect, float degrees) {
    const float radians = degrees * kRadiansPerDegree;
    const Vec2 direction{std::sin(radians), std::cos(radians)};
    const Vec2 half = rect.Size() / 2;
    // The ray meets a side after tx and the top or bottom after ty, and the shorter distance is
    // where it leaves. In a 100 by 50 rectangle at 45 degrees these are about 70.7 and 35.4, so
    // the point lies 25 right of the centre and 25 above it. The 1e9 stands in for a division by
    // almost zero.
    const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e9f;
    const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e9f;
    return rect.Center() + direction * std::min(tx, ty);
}

void FillRadial(UiMesh& mesh, const Rect& rect, float amount, bool anticlockwise) {
    const float sweep = 360 * amount;
    // An amount of 0.25 gives 12 slices over 90 degrees; a tiny amount still gets one.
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

}  // namespace

void Image::Fill(UiMesh& mesh, float opacity, const Rect& clip) {
    const Rect rect = GetRect().LocalRect();
    const float amount = fillMethod == FillMethod::Whole ? 1 : Clamp01(fillAmount);
    if (rect.IsEmpty() || amount <= 0) return;

    // Built from the whole rectangle, not from the part that the fill leaves.
    const UiMesh::Shape shape{rect, cornerRadius, border};
    const bool shaped = cornerRadius > 0 || border > 0;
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
    mesh.Begin(Object(), UiMesh::Mode::Image, texture.get(), DrawnColor(opacity), clip,
               cornerRadius > 0 ? &shape : nullptr);
    mesh.Quad(rect, uvRect);
}

}  // namespace dravelin
