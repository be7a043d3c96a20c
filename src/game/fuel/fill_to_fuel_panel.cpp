/*
 * Runs the refill panel for the car in showCarName. A NotEnoughFuel event or a direct ShowPanel
 * opens it, FuelInfoPanel draws it, and OnUpdate redraws it while updateTime is set. Gold and the
 * rewarded video both lead to FillToFullFuel, which raises the fill event and hides the content.
 * FuelInfoPanel also sets maxAmount, on which both price calculations depend, so it has to run
 * before them.
 */
#include "game/fuel/fill_to_fuel_panel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/ads/kq_events.h"
#include "game/common/info_displayer.h"
#include "game/fuel/fuel_info.h"
#include "game/fuel/fuel_manager.h"
#include "game/fuel/fuel_timer_manager.h"

namespace dravelin {

namespace {

constexpr float kSecondsPerMinute = 60;

const CarFuelDBInfo* EntryOf(const std::string& car) {
    const Ref<FuelManager> service = FuelManager::Instance();
    return service ? service->Entry(car) : nullptr;
}

}  // namespace

std::string FillToFuelPanel::FormatRemaining(float seconds) {
    if (seconds <= 0) return "00:00";
    // Both parts round down: 125.7 seconds give "02:05". Minutes do not roll over into hours, so
    // 3725 seconds give "62:05".
    const auto minutes = static_cast<int>(std::floor(seconds / kSecondsPerMinute));
    const auto rest = static_cast<int>(std::floor(std::fmod(seconds, kSecondsPerMinute)));
    return fmt::format("{:02}:{:02}", minutes, rest);
}

void FillToFuelPanel::OnCreate() {
    FuelManager::CarFuelChangeEvent.Subscribe(this, &FillToFuelPanel::OnFuelEvent);
}

void FillToFuelPanel::OnFuelEvent(const std::string& car, FuelEventType type) {
    if (type != FuelEventType::NotEnoughFuel) return;
    showCarName = car;
    ShowPanel();
}

void FillToFuelPanel::ShowPanel() {
    // The current car stands in only while no name is set; a name left by an earlier event is
    // kept.
    if (showCarName.empty()) showCarName = Database::Instance().CurrentCar();
    const CarFuelDBInfo* entry = EntryOf(showCarName);
    const CarFuelInfo* info = FuelInfo::Find(showCarName);
    if (!entry || !info) return;
    if (entry->currentFuel >= info->maxFuelAmount && entry->remainingFuel > 0) return;
    FuelInfoPanel();
    // Set after the first drawing; with callUpdate off, the panel keeps the figures it opened
    // with.
    updateTime = callUpdate;
    if (contentObject) contentObject->SetActive(true);
}

int FillToFuelPanel::Price() const {
    const CarFuelDBInfo* entry = EntryOf(showCarName);
    const CarFuelInfo* info = FuelInfo::Find(showCarName);
    if (!entry || !info) return 0;
    // Pays for the missing units only: a tank of 10 holding 3, at 4 gold a unit, costs 28.
    return (maxAmount - entry->currentFuel) * info->fillToFuelPrice;
}

void FillToFuelPanel::FuelInfoPanel() {
    const Ref<FuelManager> service = FuelManager::Instance();
    currentFuelTimer =
        service && service->fuelTimerManager ? service->fuelTimerManager->GetFuelTimer(showCarName) : Ref<FuelTimer>();
    const float remaining = currentFuelTimer ? currentFuelTimer->remainingTime : 0;
    if (remainingTimeText) remainingTimeText->text = FormatRemaining(remaining);
    const CarFuelInfo* info = FuelInfo::Find(showCarName);
    // Has to precede Price, which reads it. A car without fuel data gets 0 here and a price of 0,
    // which disables the gold button.
    maxAmount = info ? static_cast<int>(info->maxFuelAmount) : 0;
    const int price = Price();
    if (priceText) priceText->text = fmt::format("-{}", price);
    if (filltheFuelWithPriceButton) filltheFuelWithPriceButton->interactable = price > 0;
    if (contentObject && !contentObject->IsActiveSelf()) contentObject->SetActive(true);
}

void FillToFuelPanel::OnUpdate() {
    if (!updateTime) return;
    // Real time, so the refresh does not depend on the pace of game time.
    updateTimer -= Time::RealDelta();
    if (updateTimer > 0) return;
    FuelInfoPanel();
    updateTimer = kRefreshSeconds;
}

// The reward may come after the panel is gone; the tank is filled all the same.
void FillToFuelPanel::WatchAdsButton() {
    // The name is copied at the press, because the member is gone once the panel is.
    KQEvents::ShowHideEvents.Raise(AdManager::AdType::RewardedVideo, true,
                                   [panel = Ref<FillToFuelPanel>(this), car = showCarName] {
                                       if (panel) {
                                           panel->FillToFullFuel();
                                       } else {
                                           FuelManager::CarFuelChangeEvent.Raise(car, FuelEventType::FillTheFullFuel);
                                       }
                                   });
}

// The debit and the fuel it paid for reach the record in one save, so neither can be lost without the other.
void FillToFuelPanel::FillToFuelWithGold() {
    const CarFuelDBInfo* entry = EntryOf(showCarName);
    const CarFuelInfo* info = FuelInfo::Find(showCarName);
    if (!entry || !info) return;
    // Worked out before the fill, which would leave no missing units to charge for.
    const int price = info->fillToFuelPrice * (maxAmount - entry->currentFuel);
    Database& record = Database::Instance();
    if (record.Gold() < price) {
        if (const Ref<ZD_UIInfoDisplayer> displayer = ZD_UIInfoDisplayer::Instance()) {
            displayer->ShowInfo("", "", ZD_UIInfoDisplayer::InfoType::NotEnoughMoney);
        }
        return;
    }
    record.AddGold(-price);
    FillToFullFuel();
    // Has to come between the fill and the save, or the saved record would hold the debit without
    // the fuel.
    if (const Ref<FuelManager> service = FuelManager::Instance()) service->WriteToRecord();
    record.Save(true);
}

void FillToFuelPanel::FillToFullFuel() {
    FuelManager::CarFuelChangeEvent.Raise(showCarName, FuelEventType::FillTheFullFuel);
    updateTime = false;
    if (contentObject) contentObject->SetActive(false);
}

void FillToFuelPanel::ClosePanel() {
    // FuelInfoPanel shows hidden content again, so a refresh left running would reopen the closed
    // panel.
    updateTime = false;
    if (contentObject) contentObject->SetActive(false);
}

}  // namespace dravelin
