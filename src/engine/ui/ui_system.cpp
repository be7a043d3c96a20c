/*
 * Turns the trees of canvases into placed rectangles, a flat back-to-front list of graphics, and a
 * pointer target. LayOut writes the rectangles from the root canvases down. Shown walks the same
 * trees and gathers the graphics with the clip, opacity and pointer flags inherited on the way,
 * and HitTest reads that list from its end. The list is built anew on each call and holds no
 * layout of its own, so it is as fresh as the last LayOut.
 */
#include "engine/ui/ui_system.h"

#include "engine/render/render_hooks.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/lookup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/ui_screen.h"

namespace dravelin {
namespace {

// Passed down by value, so what one branch changes never reaches its siblings. The defaults change
// nothing.
struct Inherited {
    Rect clip = kUnclipped;
    float opacity = 1;
    bool blocks = true;
    bool interactable = true;
};

// One canvas with its graphics in tree order. For a nested canvas, `state` is what surrounded it
// where it was found, and its own walk goes on from there.
struct Layer {
    Ref<Canvas> canvas;
    Inherited state;
    std::vector<ShownGraphic> graphics;
};

Inherited Enter(const SceneObject& object, Inherited state) {
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>(); group && group->IsRunning()) {
        // The clip survives the reset: a mask above still cuts a group that ignores its parents.
        if (group->ignoreParentGroups) state = {state.clip};
        state.opacity *= Clamp01(group->alpha);
        state.blocks = state.blocks && group->blocksRaycasts;
        state.interactable = state.interactable && group->interactable;
    }
    if (const Ref<RectMask> mask = object.Get<RectMask>(); mask && mask->IsRunning()) {
        if (const Ref<RectTransform> rect = object.Get<RectTransform>()) {
            state.clip = state.clip.Intersect(rect->ScreenRect());
        }
    }
    return state;
}

// Parents come before children and earlier siblings before later ones, so later entries lie in
// front. `layer` is an index, not a reference, because adding a nested canvas can move the
// vector's elements.
void Walk(SceneObject& object, Inherited state, std::vector<Layer>& layers, std::size_t layer) {
    state = Enter(object, state);
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->IsRunning()) continue;
        layers[layer].graphics.push_back({graphic, state.clip, state.opacity, state.blocks, state.interactable});
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (!child.IsActive()) continue;
        // A running nested canvas gets a layer of its own, which Shown walks later, so its sorting
        // order moves its whole subtree. One that is not running is walked as a plain child.
        if (const Ref<Canvas> nested = child.Get<Canvas>(); nested && nested->IsRunning()) {
            layers.push_back({nested, state, {}});
            continue;
        }
        Walk(child, state, layers, layer);
    }
}

std::vector<Ref<Canvas>> RootCanvases() {
    std::vector<Ref<Canvas>> roots;
    for (const Ref<Canvas>& canvas : FindAll<Canvas>()) {
        if (canvas->IsRunning() && canvas->IsRoot()) roots.push_back(canvas);
    }
    return roots;
}

// `parent` is the rectangle that the object's ParentRect would find: the walk carries it down, so that no widget
// looks up through its ancestors again.
void LayOutBelow(SceneObject& object, const Rect& parent) {
    // An object without a RectTransform hands its parent's rectangle on to its children unchanged.
    const Ref<RectTransform> rect = object.Get<RectTransform>();
    if (rect) rect->ApplyWithin(parent);
    if (const Ref<LayoutGroup> group = object.Get<LayoutGroup>(); group && group->IsRunning()) group->Arrange();
    // After the group, which may size its own rectangle to what it holds.
    const Rect inner = rect ? rect->LocalRectWithin(parent) : parent;
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (child.IsActive()) LayOutBelow(child, inner);
    }
}

int drawCalls = 0;

}  // namespace

// Later calls return at once, so nothing is subscribed twice.
void UiSystem::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    FrameLoop::At(Phase::Pointer).Subscribe([] {
        LayOut();
        EventSystem::Process();
    });
    FrameLoop::At(Phase::Present).Subscribe([] { LayOut(); });
    RenderHooks::PrepareOverlay.Subscribe([] { UiRenderer::Build(); });
    RenderHooks::DrawOverlay.Subscribe([] { Draw(); });
}

void UiSystem::LayOut() {
    const Vec2 screen = UiScreen::Size();
    for (const Ref<Canvas>& canvas : RootCanvases()) {
        SceneObject& object = canvas->Object();
        const float scale = canvas->ScaleFactor();
        RectTransform& rect = object.GetOrAdd<RectTransform>();
        // A root canvas fills the window in its own units: 1920 pixels at scale 1.5 give a width
        // of 1280, which the local scale brings back to 1920.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
        rect.sizeDelta = screen / scale;
        rect.SetAnchoredPosition({});
        object.SetLocalScale({scale, scale, 1});
        object.SetLocalRotation({});
        LayOutBelow(object, rect.ParentRect());
    }
}

std::vector<ShownGraphic> UiSystem::Shown() {
    std::vector<Layer> layers;
    for (const Ref<Canvas>& canvas : RootCanvases()) layers.push_back({canvas, {}, {}});
    // Nested canvases join the list as they are found.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Ref<Canvas> canvas = layers[i].canvas;
        Walk(canvas->Object(), layers[i].state, layers, i);
    }
    // Orders are compared across all canvases, nested ones included. The sort must be stable: with
    // equal orders, canvases stay as they were found, roots before nested ones.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Layer& a, const Layer& b) { return a.canvas->sortingOrder < b.canvas->sortingOrder; });
    std::vector<ShownGraphic> shown;
    for (Layer& layer : layers) shown.insert(shown.end(), layer.graphics.begin(), layer.graphics.end());
    return shown;
}

// Ignores `interactable`, so a graphic that is switched off still stops the pointer from reaching
// what lies behind it.
Ref<Graphic> UiSystem::HitTest(Vec2 pixel) {
    const std::vector<ShownGraphic> shown = Shown();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->blocks || it->opacity <= 0) continue;
        if (!it->clip.Contains(pixel)) continue;
        if (it->graphic->GetRect().ContainsScreenPoint(pixel)) return it->graphic;
    }
    return nullptr;
}

// The rule of Enter, read from the bottom up: the nearest group that says no, or that ignores its
// parents, settles it.
bool UiSystem::IsInteractable(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (const Ref<CanvasGroup> group = at->Get<CanvasGroup>(); group && group->IsRunning()) {
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

void UiSystem::Draw() {
    drawCalls = UiRenderer::Draw();
}

int UiSystem::DrawCalls() {
    return drawCalls;
}

}  // namespace dravelin
