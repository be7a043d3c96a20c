/*
 * Builds the strip of car tiles and keeps their locks and selection marker in step with the player
 * record and the showroom. A click moves the showroom first and then raises a shared event with
 * the car's index, by which the tiles update their own markers. Locks are read from the record
 * when a tile is switched on or a car is bought, and a timed check on the strip catches the rest.
 */
#include "game/garage/menu_car_selection.h"

#include "engine/core/lists.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "game/common/scene_object_ext.h"
#include "game/garage/main_menu_handler.h"
#include "game/record/database.h"
#include "game/record/game_config.h"

namespace dravelin {
namespace {

constexpr float kLeftEnd = 0.1f;
constexpr float kRightEnd = 0.9f;
constexpr double kFirstCheckSeconds = 1;
constexpr double kRecheckSeconds = 2;

// An index outside the catalogue counts as not owned, so a tile that has no car yet shows its
// lock.
bool Owned(int carIndex) {
    const auto& order = GameConfig::CarOrder();
    if (carIndex < 0 || carIndex >= static_cast<int>(order.size())) return false;
    return Contains(Database::Instance().Cars(), order[carIndex]);
}

}  // namespace

void MenuCarSelectionItem::OnCreate() {
    const auto& order = GameConfig::CarOrder();
    // Derives the name from the index, the reverse of SetInfos, which finds the index from the
    // name.
    carName = carIndex >= 0 && carIndex < static_cast<int>(order.size()) ? order[carIndex] : std::string();
    if (!carBtn) carBtn = Object().Get<Button>();
    if (carBtn) carBtn->onClick.AddListener(this, Bind(this, &MenuCarSelectionItem::OnClick));
    MenuCarSelectionUI::CarSelectedAction.Subscribe(this, &MenuCarSelectionItem::OnCarSelected);
    // No click has announced the current car at this point, so its tile marks itself.
    if (!carName.empty() && carName == Database::Instance().CurrentCar()) OnCarSelected(carIndex);
}

void MenuCarSelectionItem::OnEnable() {
    // The lock is right from the first frame, not only after the next purchase or check.
    RefreshCarLock();
    GameConfig::CarBuyedAction.Subscribe(this, &MenuCarSelectionItem::RefreshCarLock);
}

void MenuCarSelectionItem::OnDisable() {
    RefreshCarLock();
    // Purchases are followed only while the tile is enabled, whereas the selection event is
    // followed until it is destroyed. A hidden tile thus keeps its marker right and rereads its
    // lock when it is enabled.
    GameConfig::CarBuyedAction.Unsubscribe(this);
}

void MenuCarSelectionItem::OnDestroy() {
    MenuCarSelectionUI::CarSelectedAction.Unsubscribe(this);
}

// The tiles all get the same index, so the one that was marked before clears itself without anyone
// remembering which it was.
void MenuCarSelectionItem::OnCarSelected(int index) {
    const bool isThis = index == carIndex;
    if (selected) selected->SetActive(isThis);
    if (border) border->color = isThis ? selectedColor : normalColor;
}

void MenuCarSelectionItem::RefreshCarLock() {
    if (lockPanel) lockPanel->SetActive(!Owned(carIndex));
}

// The showroom switches cars before the event goes out, so listeners find the new car already on
// display. Without a showroom the event is still raised.
void MenuCarSelectionItem::OnClick() {
    if (const Ref<ZD_MainMenuHandler> handler = ZD_MainMenuHandler::Instance()) handler->SelectCarIndex(carIndex);
    if (MenuCarSelectionUI::CarSelectedAction.HasListeners()) MenuCarSelectionUI::CarSelectedAction.Raise(carIndex);
}

void MenuCarSelectionItem::SetInfos(const std::string& name) {
    carName = name;
    if (carImage) {
        // A car without a picture leaves the image as it was.
        if (auto picture = Resources::Load<Texture>(path + name)) carImage->texture = std::move(picture);
    }
    carIndex = GameConfig::GetCarID(name);
}

void MenuCarSelectionUI::OnCreate() {
    CarSelectedAction.Subscribe(this, [](int) {});
}

void MenuCarSelectionUI::OnDestroy() {
    CarSelectedAction.Unsubscribe(this);
}

void MenuCarSelectionUI::OnEnable() {
    // The check ends once the counts agree, so it is started afresh each time the strip is
    // enabled.
    StartRoutine(LockedCarsCheck());
}

void MenuCarSelectionUI::CreateCarUI() {
    cars.clear();
    if (!carPrefab || !grid) return;
    for (const std::string& name : GameConfig::Cars()) {
        SceneObject& tile = carPrefab->Instantiate(grid.Get());
        tile.SetName(name);
        const Ref<MenuCarSelectionItem> item = tile.Get<MenuCarSelectionItem>();
        // A tile without the item component stays in the grid but not in the list, so the lock
        // refresh passes it by.
        if (!item) continue;
        item->SetInfos(name);
        cars.push_back(item);
    }
}

void MenuCarSelectionUI::OnScrool(float x) {
    if (x <= kLeftEnd) {
        SceneObjectExt::OpenIfClose(rightArrow.Get());
        SceneObjectExt::CloseIfOpen(leftArrow.Get());
    } else if (x <= kRightEnd) {
        SceneObjectExt::CloseIfOpen(rightArrow.Get());
        SceneObjectExt::CloseIfOpen(leftArrow.Get());
    } else {
        SceneObjectExt::OpenIfClose(leftArrow.Get());
        SceneObjectExt::CloseIfOpen(rightArrow.Get());
    }
}

void MenuCarSelectionUI::RefreshAllCars() {
    for (const Ref<MenuCarSelectionItem>& item : cars) {
        if (item) item->RefreshCarLock();
    }
}

// The tiles' locks catch up with purchases made while the strip was hidden.
Routine MenuCarSelectionUI::LockedCarsCheck() {
    co_await Seconds(kFirstCheckSeconds);
    while (true) {
        int unlocked = 0;
        for (const Ref<MenuCarSelectionItem>& item : cars) {
            if (item && item->lockPanel && !item->lockPanel->IsActiveSelf()) ++unlocked;
        }
        // Compares counts, not names. With three cars owned and two locks open, it waits two
        // seconds, rereads the locks, waits one more second and counts again.
        if (static_cast<int>(Database::Instance().Cars().size()) == unlocked) co_return;
        co_await Seconds(kRecheckSeconds);
        RefreshAllCars();
        co_await Seconds(kFirstCheckSeconds);
    }
}

}  // namespace dravelin
