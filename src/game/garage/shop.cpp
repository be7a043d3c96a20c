/*
 * Carries out the purchase steps of the garage's shops against the balances in the record. Confirm
 * only asks; Buy does the selling: it checks the balance, changes the car's entry, takes the price
 * and saves, in that order, so a refused purchase leaves the record as it was. The isGold flag of
 * the price picks the balance throughout.
 */
#include "game/garage/shop.h"

#include <algorithm>

#include "game/common/create_audio_source.h"
#include "game/common/info_displayer.h"
#include "game/common/popup_controller.h"
#include "game/record/database.h"

namespace dravelin::shop {

int Balance(const ModificationPriceInfo& price) {
    const Database& record = Database::Instance();
    return price.isGold.Value() ? record.Gold().Value() : record.Cash().Value();
}

bool CanAfford(const ModificationPriceInfo& price) {
    return Balance(price) >= price.price.Value();
}

void ShowNotEnoughMoney() {
    if (const Ref<ZD_UIInfoDisplayer> info = ZD_UIInfoDisplayer::Instance()) {
        info->ShowInfo("", "", ZD_UIInfoDisplayer::InfoType::NotEnoughMoney);
    }
}

void Confirm(const ModificationPriceInfo& price, std::shared_ptr<Texture> picture, ScreenAction yes, std::string item) {
    const Ref<PopupController> popup = PopupController::Instance();
    if (!popup) return;
    popup->NameItem(std::move(item));
    const int amount = price.price.Value();
    const bool inGold = price.isGold.Value();
    // The popup takes the two currencies apart, gold first: a price of 30 in gold goes in as 30
    // and 0, in cash as 0 and 30.
    popup->ShowPopup(inGold ? amount : 0, inGold ? 0 : amount, std::move(picture), std::move(yes));
}

bool Buy(const ModificationPriceInfo& price, const std::function<void(CarProperty&)>& change) {
    return Buy(price, Database::Instance().CurrentCar(), change);
}

bool Buy(const ModificationPriceInfo& price, const std::string& carName,
         const std::function<void(CarProperty&)>& change) {
    if (!CanAfford(price)) {
        ShowNotEnoughMoney();
        return false;
    }
    Database& record = Database::Instance();
    record.ChangeCarProperty(carName, change);
    // Read again: the change above may have moved a balance.
    const std::int64_t rest = std::int64_t{Balance(price)} - price.price.Value();
    // With 500 in cash after the change and a price of 200, 300 is written back; a balance equal
    // to the price leaves 0.
    if (price.isGold.Value()) {
        record.SetGold(rest);
    } else {
        record.SetCash(rest);
    }
    record.Save(true);
    return true;
}

void Show(const Ref<SceneObject>& widget, bool shown) {
    if (widget) widget->SetActive(shown);
}

bool Holds(const std::vector<int>& owned, int index) {
    return std::find(owned.begin(), owned.end(), index) != owned.end();
}

void PlayPurchaseSound(SceneObject& at, const AudioClipPtr& clip) {
    constexpr float kVolume = 1;
    // A missing clip costs only the sound: no source is made.
    if (!clip) return;
    ZD_CreateAudioSource::NewAudioSource(at, "Purchase", 0, 0, kVolume, clip, false, true, true);
}

}  // namespace dravelin::shop
