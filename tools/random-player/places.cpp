/*
 * Recognises places of the game by the words on the screen and keeps count of how often each was
 * entered. Observe compares what is shown after a step with what was shown after the step before,
 * and also notes a race when the active scene has changed to a highway. Missed sets these records
 * against the fixed tables below, and Describe writes both sides for the report.
 */
#include "places.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/prefs/preference_store.h"
#include "engine/scene/scenes.h"
#include "engine/ui/screen_reader.h"
#include "game/garage/main_menu_handler.h"

namespace dravelin::random_player {
namespace {

struct Place {
    std::string_view name;
    std::string_view shows;  // The label or object name of a text or control that is on screen only there.
};

// The size must match the rows. A spare row would have an empty text, which equals any empty label
// or name on the screen.
constexpr std::array<Place, 27> kPlaces = {{
    {"showroom", "Select Car"},
    {"price popup", "CONFIRM PURCHASE"},
    {"garage upgrades", "Upgrade Engine"},
    {"garage rims", "Buy Rim"},
    {"garage paint", "Buy Paint"},
    {"garage tint", "Buy Tint"},
    {"garage spoilers", "No Spoiler"},
    {"garage neon", "No Neon"},
    {"garage siren", "No Siren"},
    {"garage decals", "No Decal"},
    {"garage tuning", "Reset Tuning"},
    // Offered once a slider of the tuning moved.
    {"tuning to save", "Save Tuning"},
    {"store", "CASH PACKS"},
    {"store chests", "Open Free Chest"},
    {"gifts", "Our Games"},
    {"credits", "PROGRAMMING"},
    {"options", "Master Volume"},
    {"boards", "TIME ATTACK"},
    {"social", "Each of our pages pays a reward once: take yours."},
    {"race setup", "Start Race"},
    {"online lobby", "Connect"},
    {"online rooms", "Create Room"},
    {"pause", "Resume"},
    {"layout editor", "Move Gas"},
    {"results", "RESULTS"},
    {"fuel refill", "Fill With Gold"},
    {"prize", "Claim Prize"},
}};

constexpr std::array<std::string_view, 3> kHighways = {"HighwaySunny", "HighwayNight", "HighwayRainy"};
// The position is the mode's number in the preferences, so the order matters and a new mode goes
// at the end.
constexpr std::array<std::string_view, 4> kModes = {"one way", "two way", "time", "bomb"};

std::string RaceName(std::string_view highway, int mode, bool online) {
    // A number outside the table is still counted, under a name such as "online race HighwaySunny
    // mode ?".
    const std::string_view modeName =
        mode >= 0 && mode < static_cast<int>(kModes.size()) ? kModes[static_cast<std::size_t>(mode)] : "mode ?";
    return fmt::format("{}race {} {}", online ? "online " : "", highway, modeName);
}

}  // namespace

void Places::Observe() {
    std::vector<std::string> shown;
    for (const ScreenItem& item : ScreenReader::Items()) {
        if (!item.onScreen) continue;
        for (const Place& place : kPlaces) {
            if (item.label == place.shows || item.name == place.shows) shown.emplace_back(place.name);
        }
    }
    // Sorted for the binary search of the next call; without repeats, as two items may show the
    // same place and would count it twice.
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    for (const std::string& place : shown) {
        // Only an arrival counts: a place that stays open over five steps adds 1, and one that was
        // gone after a step in between adds 1 again.
        if (!std::binary_search(shownBefore_.begin(), shownBefore_.end(), place)) ++reached_[place];
    }
    shownBefore_ = std::move(shown);

    const std::string scene(Scenes::Active().Name());
    // During a load scene_ keeps its old value, so the new scene is noted after the first step
    // that ends with the load done. Starting the same highway again without another scene seen in
    // between adds nothing.
    if (scene == scene_ || Scenes::IsLoading()) return;
    scene_ = scene;
    if (std::find(kHighways.begin(), kHighways.end(), scene) == kHighways.end()) return;
    const int mode = PlainPrefs().GetInt(ZD_MainMenuHandler::kSelectedModeIndex, 0);
    const bool online = PlainPrefs().GetInt(ZD_MainMenuHandler::kMultiplayer, 0) == 1;
    ++reached_[RaceName(scene, mode, online)];
    modesRaced_.insert(mode);
    highwaysRaced_.insert(scene);
}

std::vector<std::string_view> Places::Missed() const {
    std::vector<std::string_view> missed;
    for (const Place& place : kPlaces) {
        if (!reached_.count(std::string(place.name))) missed.push_back(place.name);
    }
    for (std::size_t mode = 0; mode < kModes.size(); ++mode) {
        if (!modesRaced_.count(static_cast<int>(mode))) missed.push_back(kModes[mode]);
    }
    for (const std::string_view highway : kHighways) {
        if (!highwaysRaced_.count(std::string(highway))) missed.push_back(highway);
    }
    return missed;
}

std::string Places::Describe() const {
    std::string reached;
    for (const auto& [name, times] : reached_) {
        reached += fmt::format("{}\"{}\":{}", reached.empty() ? "" : ",", name, times);
    }
    std::string missed;
    // No braces around the two members, because the caller puts them into an object of its own.
    for (const std::string_view name : Missed()) missed += fmt::format("{}\"{}\"", missed.empty() ? "" : ",", name);
    return fmt::format("\"reached\":{{{}}},\"missed\":[{}]", reached, missed);
}

}  // namespace dravelin::random_player
