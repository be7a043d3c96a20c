#include "engine/ui/ui_mesh.h"

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "support/harness.h"

namespace dravelin::test {
namespace {

constexpr Rect kScreen{0, 0, 400, 300};

// Each quad is a piece: where it lies in window pixels, how it is drawn and its alpha.
struct Piece {
    std::string name;
    Rect rect;
    UiMesh::Mode mode = UiMesh::Mode::Plain;
    int texture = 0;  // Which of two textures, for pictures and glyphs.
    bool shaped = false;
    float alpha = 1;
    Rect clip = kUnclipped;
};

// The runs, each as the names of its pieces in the order they draw, joined by spaces.
std::vector<std::string> RunsOf(const std::vector<Piece>& pieces) {
    const SceneObject& object = SceneObject::Create("Widgets");
    // Stand-ins: the mesh only tells textures apart, it never reads them.
    static const char storage[2] = {};
    const Texture* const textures[2] = {reinterpret_cast<const Texture*>(&storage[0]),
                                        reinterpret_cast<const Texture*>(&storage[1])};
    UiMesh mesh;
    mesh.Clear();
    std::vector<std::string> nameOfVertex;
    for (const Piece& piece : pieces) {
        const UiMesh::Shape shape{piece.rect, 4, 0};
        mesh.Begin(object, piece.mode, piece.mode == UiMesh::Mode::Plain ? nullptr : textures[piece.texture],
                   kWhite.WithAlpha(piece.alpha), piece.clip, piece.shaped ? &shape : nullptr);
        mesh.Quad(piece.rect, {});
        nameOfVertex.resize(mesh.Vertices().size(), piece.name);
    }
    mesh.Finish(kScreen);
    std::vector<std::string> runs;
    for (const UiMesh::Run& run : mesh.Runs()) {
        std::string names;
        // Two triangles a quad, and a quad's first index is its first vertex.
        for (int i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 6) {
            names += (names.empty() ? "" : " ") + nameOfVertex[mesh.Indices()[i]];
        }
        runs.push_back(names);
    }
    return runs;
}

TEST(UiMesh, PiecesDrawnAlikeShareARunUnlessTheyMustComeAfterSomethingBetween) {
    using enum UiMesh::Mode;
    const Rect left{10, 10, 100, 50}, right{200, 10, 100, 50};
    const Rect leftLabel{20, 20, 60, 20}, rightLabel{210, 20, 60, 20};

    // Two panels with a label each: the panels first, in one run, then the labels.
    EXPECT_EQ(RunsOf({{"A", left}, {"a", leftLabel, Glyph}, {"B", right}, {"b", rightLabel, Glyph}}),
              (std::vector<std::string>{"A B", "a b"}));

    // A panel over the first label must still cover it, so it comes after the labels.
    EXPECT_EQ(
        RunsOf({{"A", left}, {"a", leftLabel, Glyph}, {"B", right}, {"b", rightLabel, Glyph}, {"C", {15, 15, 30, 30}}}),
        (std::vector<std::string>{"A B", "a b", "C"}));

    // The rim of a panel needs the shape's steps, its inside does not; each kind and each texture has its run.
    EXPECT_EQ(RunsOf({{"A", left},
                      {"A'", left, Plain, 0, true},
                      {"p", leftLabel, Image, 0},
                      {"B", right},
                      {"B'", right, Plain, 0, true},
                      {"q", rightLabel, Image, 1},
                      {"r", {280, 20, 10, 10}, Image, 0}}),
              (std::vector<std::string>{"A B", "A' B'", "p r", "q"}));

    // Pieces that only touch do not overlap.
    EXPECT_EQ(RunsOf({{"A", {0, 0, 50, 50}}, {"a", {50, 0, 50, 50}, Glyph}, {"B", {100, 0, 50, 50}}}),
              (std::vector<std::string>{"A B", "a"}));
}

TEST(UiMesh, PiecesThatCannotBeSeenAreDropped) {
    using enum UiMesh::Mode;
    const Rect panel{10, 10, 100, 50};
    EXPECT_EQ(RunsOf({{"clear", panel, Plain, 0, false, 0},
                      {"off screen", {-200, 10, 100, 50}},
                      {"above", {10, 400, 100, 50}},
                      {"clipped away", panel, Plain, 0, false, 1, {200, 200, 50, 50}},
                      {"shown", panel}}),
              (std::vector<std::string>{"shown"}));
    // A piece that is dropped does not hold back one that lies under it.
    EXPECT_EQ(RunsOf({{"A", panel}, {"a", panel, Glyph, 0, false, 0}, {"B", panel}}),
              (std::vector<std::string>{"A B"}));
}

TEST(UiMesh, AScreenOfManyPiecesStaysCorrectPastTheOverlapTests) {
    using enum UiMesh::Mode;
    // A label per panel, then a last panel over the first label, more pieces back than the mesh looks: it must come
    // after the label, and the runs stay few.
    std::vector<Piece> pieces;
    for (int i = 0; i < 2 * UiMesh::kOverlapTests; ++i) {
        const Rect cell{static_cast<float>(i % 40) * 10, static_cast<float>(i / 40) * 10, 9, 9};
        pieces.push_back({"panel", cell});
        pieces.push_back({i == 0 ? "first" : "label", {cell.x + 2, cell.y + 2, 5, 5}, Glyph});
    }
    pieces.push_back({"over", {1, 1, 4, 4}});
    const std::vector<std::string> runs = RunsOf(pieces);
    const auto runWith = [&](const std::string& name) {
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (runs[i].find(name) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    };
    ASSERT_GE(runWith("first"), 0);
    EXPECT_GT(runWith("over"), runWith("first"));
    EXPECT_LE(runs.size(), 5u);
}

}  // namespace
}  // namespace dravelin::test
