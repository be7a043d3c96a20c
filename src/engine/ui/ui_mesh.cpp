/*
 * Turns the triangles of graphics into a short list of draw runs. Begin opens a piece and fills a
 * pattern vertex with all that is constant over it; Vertex copies that pattern, and Triangle
 * extends the newest piece, so both need a Begin first. Finish then sorts the visible pieces into
 * batches and writes their indices out batch by batch. Vertices never move, only indices are
 * reordered.
 */
#include "engine/ui/ui_mesh.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scene_object.h"

namespace dravelin {
namespace {

// Clamping comes first so that the cast cannot wrap; 0.5 gives 127.5, which rounds to 128.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// An empty `a` is replaced, not joined, so a new batch's bounds start at its first piece.
Rect Union(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b;
    return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                             {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

}  // namespace

void UiMesh::Clear() {
    vertices_.clear();
    pieceIndices_.clear();
    indices_.clear();
    pieces_.clear();
    runs_.clear();
}

// The object is kept by pointer and must outlive the Vertex calls that follow; the shape is
// copied, so the caller's may be a local.
void UiMesh::Begin(const SceneObject& object, Mode mode, const Texture* texture, Color color, const Rect& clip,
                   const Shape* shape) {
    object_ = &object;
    mode_ = mode;
    hasShape_ = shape != nullptr;
    if (shape) shape_ = *shape;

    pattern_ = {};
    pattern_.mode = static_cast<float>(mode);
    const float scale = std::max(std::abs(object.Scale().x), 1e-6f);
    // At a scale of 2 a pixel spans 0.5 units. The floor on the scale keeps this finite for an
    // object shrunk to nothing.
    pattern_.smoothing = 1 / scale;
    pattern_.clip[0] = clip.x;
    pattern_.clip[1] = clip.y;
    pattern_.clip[2] = clip.x + clip.width;
    pattern_.clip[3] = clip.y + clip.height;
    pattern_.color[0] = Byte(color.r);
    pattern_.color[1] = Byte(color.g);
    pattern_.color[2] = Byte(color.b);
    pattern_.color[3] = Byte(color.a);
    if (hasShape_) {
        pattern_.halfWidth = shape_.rect.width / 2;
        pattern_.halfHeight = shape_.rect.height / 2;
        // A 100 by 20 rectangle with radius 30 gets 10, half its shorter side.
        pattern_.radius = std::min({shape_.radius, pattern_.halfWidth, pattern_.halfHeight});
        pattern_.border = shape_.border;
    }

    Piece piece;
    piece.image = mode == Mode::Image ? texture : nullptr;
    piece.glyphs = mode == Mode::Glyph ? texture : nullptr;
    // Image mode without a texture sets no image bit, so such a piece can share a run with plain
    // ones.
    piece.features = (piece.image ? kImage : 0u) | (piece.glyphs ? kGlyphs : 0u) | (hasShape_ ? kShape : 0u) |
                     (clip == kUnclipped ? 0u : kClip);
    piece.firstIndex = static_cast<int>(pieceIndices_.size());
    piece.clip = clip;
    // Inverted limits, so the first vertex sets both corners.
    piece.low = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    piece.high = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    // Every mode multiplies the colour's alpha in, so none shows anything without it.
    piece.seen = pattern_.color[3] > 0;
    pieces_.push_back(piece);
}

// Position and bounds are in window pixels, but the shape offsets stay in local units to match the
// half sizes in the pattern. The index counts across the whole mesh, not the piece.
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
    Piece& piece = pieces_.back();
    piece.low = {std::min(piece.low.x, world.x), std::min(piece.low.y, world.y)};
    piece.high = {std::max(piece.high.x, world.x), std::max(piece.high.y, world.y)};
    vertices_.push_back(vertex);
    return static_cast<int>(vertices_.size()) - 1;
}

void UiMesh::Triangle(int a, int b, int c) {
    pieceIndices_.insert(pieceIndices_.end(),
                         {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(c)});
    pieces_.back().indexCount += 3;
}

void UiMesh::Quad(const Rect& local, const Rect& uv) {
    const int a = Vertex(local.Min(), uv.Min());
    const int b = Vertex({local.x, local.y + local.height}, {uv.x, uv.y + uv.height});
    const int c = Vertex(local.Max(), uv.Max());
    const int d = Vertex({local.x + local.width, local.y}, {uv.x + uv.width, uv.y});
    Triangle(a, b, c);
    Triangle(a, c, d);
}

// The last batch that holds a piece which this one overlaps, so that it must be drawn after; -1 when none does.
int UiMesh::LastOverlapping(const std::vector<Batch>& batches, const Piece& piece) const {
    // One budget for all batches. Once it is spent the next candidate counts as overlapping, which
    // keeps the drawing order right and costs at most a poorer grouping.
    int tests = kOverlapTests;
    for (int b = static_cast<int>(batches.size()) - 1; b >= 0; --b) {
        if (!Overlaps(batches[b].bounds, piece.shown)) continue;
        for (auto it = batches[b].pieces.rbegin(); it != batches[b].pieces.rend(); ++it) {
            if (--tests < 0 || Overlaps(pieces_[*it].shown, piece.shown)) return b;
        }
    }
    return -1;
}

void UiMesh::Finish(const Rect& screen) {
    std::vector<Batch>& batches = batches_;
    batches.clear();
    for (int i = 0; i < static_cast<int>(pieces_.size()); ++i) {
        Piece& piece = pieces_[i];
        if (!piece.seen || piece.indexCount == 0) continue;
        piece.shown = Rect::FromCorners(piece.low, piece.high).Intersect(piece.clip).Intersect(screen);
        if (piece.shown.IsEmpty()) continue;
        const int after = LastOverlapping(batches, piece);
        // The search may start at the overlapped batch itself, since pieces within a batch keep
        // their order. With panel A, a label on A and panel B elsewhere, B overlaps nothing, so -1
        // becomes 0 and B joins A's batch ahead of the label.
        auto batch = std::find_if(batches.begin() + std::max(after, 0), batches.end(), [&](const Batch& candidate) {
            return candidate.run.features == piece.features && candidate.run.image == piece.image &&
                   candidate.run.glyphs == piece.glyphs;
        });
        if (batch == batches.end()) {
            batches.push_back({{piece.image, piece.glyphs, 0, 0, piece.features}, {}, {}});
            batch = batches.end() - 1;
        }
        batch->bounds = Union(batch->bounds, piece.shown);
        batch->pieces.push_back(i);
    }

    indices_.clear();
    runs_.clear();
    // If pieces 0 and 2 share a batch and piece 1 has its own, with six indices each, the runs
    // start at 0 and 12 with counts 12 and 6.
    for (Batch& batch : batches) {
        batch.run.firstIndex = static_cast<int>(indices_.size());
        for (const int i : batch.pieces) {
            const auto first = pieceIndices_.begin() + pieces_[i].firstIndex;
            indices_.insert(indices_.end(), first, first + pieces_[i].indexCount);
        }
        batch.run.indexCount = static_cast<int>(indices_.size()) - batch.run.firstIndex;
        runs_.push_back(batch.run);
    }
}

}  // namespace dravelin
