/*
 * Describes the shown interface as texts and controls with labels, places and states. Each query
 * lays out the UI first, then reads the shown graphics in drawing order. Items reports every
 * readable text and groups graphics under their nearest control, using hit tests at the centres to
 * tell what is covered. Find builds that list afresh and picks the best match from it.
 */
#include "engine/ui/screen_reader.h"

#include <map>

#include "engine/scene/lookup.h"
#include "engine/scene/template.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_screen.h"
#include "engine/ui/ui_system.h"

namespace dravelin {
namespace {

struct Front {
    int index = -1;  // Of the hit graphic in drawing order.
    const SceneObject* object = nullptr;
};

Front FrontAt(const std::vector<ShownGraphic>& shown, Vec2 pixel) {
    const Ref<Graphic> hit = UiSystem::HitTest(pixel);
    if (!hit) return {};
    for (int i = static_cast<int>(shown.size()) - 1; i >= 0; --i) {
        if (shown[i].graphic.Get() == hit.Get()) return {i, &hit->Object()};
    }
    // The index stays -1 both when nothing is hit and when the hit graphic is not in the list.
    return {};
}

// What a player would call a control: a button, toggle, slider or text field, or anything held or pressed.
Component* ControlOn(const SceneObject& object) {
    // A running Selectable wins over PointerEvents on the same object.
    if (const Ref<Selectable> control = object.Get<Selectable>(); control && control->IsRunning()) return control;
    if (const Ref<PointerEvents> pressable = object.Get<PointerEvents>(); pressable && pressable->IsRunning()) {
        return pressable;
    }
    return nullptr;
}

// Both the window and the clip must hold the point, so a text scrolled out of its view does not
// count.
bool OnScreen(Vec2 point, const Rect& clip) {
    const Vec2 screen = UiScreen::Size();
    return Rect{0, 0, screen.x, screen.y}.Contains(point) && clip.Contains(point);
}

// A text that a player could read, if the graphic is one.
const Text* ReadableText(const ShownGraphic& entry) {
    const auto* text = dynamic_cast<const Text*>(entry.graphic.Get());
    // The text's own alpha and its tint are checked here; the callers check the entry's opacity.
    if (!text || text->text.empty() || text->color.a * text->Tint().a <= 0) return nullptr;
    return text;
}

}  // namespace

std::vector<std::string> ScreenReader::Texts() {
    UiSystem::LayOut();
    std::vector<std::string> texts;
    for (const ShownGraphic& entry : UiSystem::Shown()) {
        if (entry.opacity <= 0) continue;
        const Text* text = ReadableText(entry);
        if (!text) continue;
        if (OnScreen(text->GetRect().ScreenRect().Center(), entry.clip)) texts.push_back(text->text);
    }
    return texts;
}

std::vector<ScreenItem> ScreenReader::Items() {
    UiSystem::LayOut();
    const std::vector<ShownGraphic> shown = UiSystem::Shown();
    std::vector<ScreenItem> items;

    // The frontmost shown graphic of each control, and that graphic's clip.
    std::map<const Component*, int> controls;
    // Keeps the controls in the order first met, since the map sorts by address.
    std::vector<Ref<Component>> order;
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
        const ShownGraphic& entry = shown[i];
        if (entry.opacity <= 0) continue;
        // Walks up to the nearest control and stops, so a control nested in another gets the
        // graphic and the outer one does not.
        for (const SceneObject* at = &entry.graphic->Object(); at; at = at->Parent()) {
            Component* control = ControlOn(*at);
            if (!control) continue;
            if (!controls.contains(control)) order.push_back(control);
            // Later graphics are drawn in front, so overwriting leaves the frontmost index.
            controls[control] = i;
            break;
        }

        const Text* text = ReadableText(entry);
        if (!text) continue;
        ScreenItem item;
        item.kind = ScreenItem::Kind::Text;
        item.label = text->text;
        item.name = WithoutCloneSuffix(text->Object().Name());
        item.rect = text->GetRect().ScreenRect();
        item.onScreen = OnScreen(item.Center(), entry.clip);
        const Front front = FrontAt(shown, item.Center());
        // Only a hit drawn later than this text covers it. A hit behind it, or none at all, leaves
        // it uncovered.
        item.covered = front.index > i;
        items.push_back(std::move(item));
    }

    for (const Ref<Component>& control : order) {
        const int index = controls[control.Get()];
        SceneObject& object = control->Object();
        ScreenItem item;
        item.kind = ScreenItem::Kind::Control;
        item.name = WithoutCloneSuffix(object.Name());
        item.label = item.name;
        for (const Ref<Text>& label : object.GetAllInChildren<Text>()) {
            // Icons are glyphs of a symbol font, not words a player would name the control by.
            if (label->font == FontStyle::Icons || label->text.empty()) continue;
            item.label = label->text;
            break;
        }
        const Ref<RectTransform> rect = object.Get<RectTransform>();
        // Without a rectangle of its own, the control takes that of its frontmost graphic.
        item.rect = rect ? rect->ScreenRect() : shown[index].graphic->GetRect().ScreenRect();
        item.onScreen = OnScreen(item.Center(), shown[index].clip);
        const Front front = FrontAt(shown, item.Center());
        // Stricter than for texts: a control also counts as covered when the hit test finds
        // nothing at its centre. Its own children do not cover it.
        item.covered = !front.object || !front.object->IsInside(object);
        const auto* selectable = dynamic_cast<const Selectable*>(control.Get());
        item.interactable = selectable ? selectable->IsInteractable() : UiSystem::IsInteractable(object);
        items.push_back(std::move(item));
    }
    return items;
}

std::optional<ScreenItem> ScreenReader::Find(std::string_view labelOrName) {
    const std::vector<ScreenItem> items = Items();
    const ScreenItem* best = nullptr;
    const auto rank = [](const ScreenItem& item) {
        // The weights make the kind outrank the rest: a covered control off screen scores 4, an
        // uncovered text on screen 3. Being uncovered in turn outweighs being on screen.
        return (item.kind == ScreenItem::Kind::Control ? 4 : 0) + (item.covered ? 0 : 2) + (item.onScreen ? 1 : 0);
    };
    for (const ScreenItem& item : items) {
        if (item.label != labelOrName && item.name != labelOrName) continue;
        // On equal rank the earlier item stays.
        if (!best || rank(item) > rank(*best)) best = &item;
    }
    // Copies the item out, as best points into a list that ends with this call.
    return best ? std::optional<ScreenItem>(*best) : std::nullopt;
}

}  // namespace dravelin
