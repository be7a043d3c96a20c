/*
 * Pays out a granted chest and then shows what it gave. The event's chest type leads to a random
 * pick from that chest's table; the pick raises the matching balance, the record is saved and the
 * player's data is handed on. Crediting is static and comes before the panel, so a missing panel
 * costs the player nothing.
 */
#include "game/store/gift_system.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "game/account/online_requests.h"
#include "game/online/player_manager.h"
#include "game/record/database.h"

namespace dravelin {

void GiftShowPanel::ShowPanel(const ChestGiftInfo::Gift& gift) {
    const int gold = gift.giftGoldAmount;
    const int cash = gift.giftCashAmount;
    // One text serves both currencies and gold goes first: 0 gold and 20 cash reads 20, with only
    // the cash panel lit.
    if (giftAmountText) giftAmountText->text = FormatAmount(gold > 0 ? gold : cash);
    if (giftCashPanel) giftCashPanel->SetActive(cash > 0);
    if (giftGoldPanel) giftGoldPanel->SetActive(gold > 0);
    if (giftShowPanel) giftShowPanel->SetActive(true);
}

void GiftSystem::OnCreate() {
    GiveGiftEvent.Subscribe(this, [this](IAPChestType chest) { GiveRandomGift(chest); });
}

ChestGiftInfo::Gift GiftSystem::CreditRandomGift(IAPChestType chest) {
    Log::Info("Ödül veriliyor...");
    const ChestGiftInfo::Gift gift = Random::Game().Pick(ChestGiftInfo::GiftInfo().at(chest));
    Credit(chest, gift);
    return gift;
}

void GiftSystem::Credit(IAPChestType chest, const ChestGiftInfo::Gift& gift) {
    const int gold = gift.giftGoldAmount;
    const int cash = gift.giftCashAmount;
    Log::Info("chest tipi {} ödül tipi {} ödül miktarı {}, {}", NameOf(chest), NameOf(gift.giftType), gold, cash);
    Database& record = Database::Instance();
    // The type decides what is credited, not the amounts: a Gold gift that also carries a cash
    // figure adds gold alone.
    switch (gift.giftType) {
        case GiftType::Gold:
            record.AddGold(gold);
            break;
        case GiftType::Cash:
            record.AddCash(cash);
            break;
        case GiftType::GoldAndCash:
            record.AddCash(cash);
            record.AddGold(gold);
            break;
    }
    record.Save(true);
    PlayerManager::SaveUserData();
}

void GiftSystem::GiveRandomGift(IAPChestType chest) {
    const ChestGiftInfo::Gift gift = CreditRandomGift(chest);
    if (giftShowPanel) giftShowPanel->ShowPanel(gift);
}

void GiftSystem::GiveGift(IAPChestType chest, const ChestGiftInfo::Gift& gift) {
    Credit(chest, gift);
    if (giftShowPanel) giftShowPanel->ShowPanel(gift);
}

}  // namespace dravelin
