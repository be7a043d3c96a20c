#include "game/garage/shop.h"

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

void Confirm(const ModificationPriceInfo& price, std::shared_ptr<Texture> picture, ScreenAction yes) {
    const Ref<PopupController> popup = PopupController::Instance();
    if (!popup) return;
    const int amount = price.price.Value();
    const bool inGold = price.isGold.Value();
    popup->ShowPopup(inGold ? amount : 0, inGold ? 0 : amount, std::move(picture), std::move(yes));
}

bool Buy(const ModificationPriceInfo& price, const std::function<void(CarProperty&)>& change) {
    if (!CanAfford(price)) {
        ShowNotEnoughMoney();
        return false;
    }
    Database& record = Database::Instance();
    record.ChangeCarProperty(record.CurrentCar(), change);
    // Read again: the change above may have moved a balance.
    const std::int64_t rest = std::int64_t{Balance(price)} - price.price.Value();
    if (price.isGold.Value()) {
        record.SetGold(rest);
    } else {
        record.SetCash(rest);
    }
    record.Save(true);
    return true;
}

}  // namespace dravelin::shop
