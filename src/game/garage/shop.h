#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/common/screen_action.h"
#include "game/record/car_property.h"
#include "game/record/modification_price_info.h"

namespace dravelin {

class Texture;

// The purchase steps that every part shop of the garage shares. A shop adds only what it does differently: its price,
// its change to the car's entry and what it puts on the showroom car afterwards.
namespace shop {

// The balance of the price's currency.
int Balance(const ModificationPriceInfo& price);
// A balance equal to the price is enough.
bool CanAfford(const ModificationPriceInfo& price);
void ShowNotEnoughMoney();
// The shared price confirmation, the amount in its currency's line.
void Confirm(const ModificationPriceInfo& price, std::shared_ptr<Texture> picture, ScreenAction yes,
             std::string item = {});
// Checks the balance in the price's currency; short, it shows the not-enough-money panel and writes nothing. Otherwise
// changes the current car's entry in one read-change-write of the car map, takes the price from that balance and
// saves with the save number raised by one. Part purchases are not uploaded: the next upload of the record takes them.
bool Buy(const ModificationPriceInfo& price, const std::function<void(CarProperty&)>& change);
// The same for the entry of another car.
bool Buy(const ModificationPriceInfo& price, const std::string& carName,
         const std::function<void(CarProperty&)>& change);

// Shows or hides a tile's widget when the recipe gave one.
void Show(const Ref<SceneObject>& widget, bool shown);
// A list of owned part indices holds that index.
bool Holds(const std::vector<int>& owned, int index);

// Once, from a sound of its own on `at`; nothing without a clip.
void PlayPurchaseSound(SceneObject& at, const AudioClipPtr& clip);

}  // namespace shop

}  // namespace dravelin
