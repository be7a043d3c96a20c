/*
 * Answers questions about what the game shows by way of ScreenReader: the texts, a JSON
 * description of the scene, and whether a control can be pressed. Nothing is kept between calls,
 * so an answer holds only for the moment it was asked.
 */
#include "screen.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/scene/scenes.h"
#include "failure.h"

namespace dravelin::pilot {
namespace {

Json Whole(float value) {
    // Rounds to the nearest pixel, halves away from zero: 10.5 gives 11.
    return static_cast<std::int64_t>(std::lround(value));
}

}  // namespace

std::vector<std::string> TextsOnScreen() {
    return ScreenReader::Texts();
}

bool ShowsText(std::string_view text) {
    for (const std::string& shown : TextsOnScreen()) {
        // The whole text must match, letter case included; a part of a longer text does not count.
        if (shown == text) return true;
    }
    return false;
}

Json DescribeScreen() {
    Json::Array texts;
    Json::Array controls;
    for (const ScreenItem& item : ScreenReader::Items()) {
        if (!item.onScreen) continue;
        if (item.kind == ScreenItem::Kind::Text) {
            texts.emplace_back(item.label);
            continue;
        }
        controls.emplace_back(Json::Object{
            {"label", item.label},
            {"name", item.name},
            {"x", Whole(item.rect.x)},
            {"y", Whole(item.rect.y)},
            {"width", Whole(item.rect.width)},
            {"height", Whole(item.rect.height)},
            {"covered", item.covered},
            {"interactable", item.interactable},
        });
    }
    return Json::Object{
        {"scene", Scenes::Active().Name()},
        {"texts", std::move(texts)},
        {"controls", std::move(controls)},
    };
}

ScreenItem Pressable(std::string_view labelOrName) {
    // The checks run from the most basic to the most particular, and the first that fails gives
    // the message. A control both off the screen and covered is reported as off the screen.
    const std::optional<ScreenItem> found = ScreenReader::Find(labelOrName);
    if (!found) throw Failure(fmt::format("nothing called \"{}\" is shown", labelOrName));
    if (!found->onScreen) throw Failure(fmt::format("\"{}\" lies off the screen", labelOrName));
    if (found->covered) throw Failure(fmt::format("\"{}\" is covered by something in front of it", labelOrName));
    if (!found->interactable) throw Failure(fmt::format("\"{}\" does not take presses now", labelOrName));
    return *found;
}

}  // namespace dravelin::pilot
