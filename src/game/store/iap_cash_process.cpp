/*
 * Exchanges one balance of the record for another. A pack's id travels from the button through a
 * price popup to a routine, which looks the pack up, checks that the credit fits and that the
 * balance covers the price, debits, credits and saves. A finished exchange and a pack that does
 * not fit both end at the result panel, a short balance at an info message.
 */
#include "game/store/iap_cash_process.h"

#include <cstdint>
#include <exception>
#include <limits>

#include "engine/core/log.h"
#include "game/common/info_displayer.h"
#include "game/common/popup_controller.h"
#include "game/common/waiting_popup.h"
#include "game/record/database.h"
#include "game/store/iap_process_manager.h"

namespace dravelin {
namespace {

// The fixed true makes gold the currency of the price: CashPack("cash1", 100000, 500) gives 100000
// cash for 500 gold.
IAPProductProcessReference CashPack(std::string name, int cash, int gold) {
    return {std::move(name), cash, gold, true, IAPProductType::Cash};
}

bool Fits(const IAPProductProcessReference& pack, const Database& record) {
    if (pack.productType != IAPProductType::Cash) return true;
    // Added in 64 bits, because the int sum could overflow before it is compared. With 2147400000
    // cash, a pack of 100000 would reach 2147500000, past the int limit of 2147483647, and does
    // not fit.
    return std::int64_t{record.Cash().Value()} + pack.productAmount.Value() <= std::numeric_limits<int>::max();
}

}  // namespace

void ShowBusyPanel(bool show) {
    try {
        if (const Ref<WaitingPopup> busy = WaitingPopup::Instance()) busy->ShowHidePopup(show);
    } catch (const std::exception& fault) {
        Log::Error("Waiting system error => {}", fault.what());
    }
}

std::map<std::string, IAPProductProcessReference> IAPCashProcess::DefaultPacks() {
    return {
        {"cash1", CashPack("cash1", 100000, 500)},
        {"cash2", CashPack("cash2", 175000, 1600)},
        {"cash3", CashPack("cash3", 350000, 2400)},
        {"cash4", CashPack("cash4", 750000, 5200)},
    };
}

const IAPProductProcessReference* IAPCashProcess::Find(const std::string& id) const {
    const auto pack = cashProcessReference.find(id);
    // The pointer leads into the map and is good only while that entry stays there, so the steps
    // of a purchase hand on the id and look the pack up anew.
    if (pack != cashProcessReference.end()) return &pack->second;
    Log::Error("The store has no pack \"{}\"", id);
    return nullptr;
}

void IAPCashProcess::CashProcess(const std::string& id) {
    const IAPProductProcessReference* pack = Find(id);
    if (!pack) return;
    const Ref<PopupController> popup = PopupController::Instance();
    if (!popup) {
        Log::Error("The store has no price popup to confirm \"{}\"", id);
        return;
    }
    const auto image = cashProcessImages.find(id);
    std::shared_ptr<Texture> icon = image != cashProcessImages.end() ? image->second : nullptr;
    // The id is captured by copy: the caller's string may be gone by the time the player answers.
    popup->ShowPopup(pack->payPrice, 0, std::move(icon), ScreenAction(*this, [this, id] { CashProcessInvoke(id); }));
}

void IAPCashProcess::CashProcessInvoke(const std::string& id) {
    if (!Find(id)) return;
    ShowBusyPanel(true);
    StartRoutine(CashProcessDelayed(id));
}

// The id comes by value so that the coroutine's frame owns it; a reference could dangle once
// CashProcessInvoke has returned.
Routine IAPCashProcess::CashProcessDelayed(std::string id) {
    // Looked up again: the confirmation may come long after the question.
    if (const IAPProductProcessReference* pack = Find(id)) {
        const int price = pack->payPrice;
        const bool inGold = pack->payIsGold;
        Log::Info("Ürün türü {} ürün miktarı {} ödeme tipi Gold? {} ödeme miktarı {}", NameOf(pack->productType),
                  pack->productAmount.Value(), inGold ? "True" : "False", price);
        Database& record = Database::Instance();
        const int balance = inGold ? record.Gold().Value() : record.Cash().Value();
        // Checked before the debit, so that a refused pack leaves both balances as they were.
        if (!Fits(*pack, record)) {
            // The record would cap the credit: the player would pay the full price for part of the pack.
            Log::Error("The pack \"{}\" would take the cash past the most the record holds", id);
            if (const Ref<IAPProcessManager> result = IAPProcessManager::Instance()) {
                result->ShowIAPMessage(pack->productName, true);
            } else {
                ShowBusyPanel(false);
            }
        } else if (balance >= price) {
            if (inGold) {
                record.AddGold(-price);
            } else {
                record.AddCash(-price);
            }
            // Credit follows debit, and the save inside comes after both, so a single save covers
            // the whole exchange.
            GiveIAP(*pack);
        } else {
            ShowBusyPanel(false);
            if (const Ref<ZD_UIInfoDisplayer> info = ZD_UIInfoDisplayer::Instance()) {
                info->ShowInfo("", "", ZD_UIInfoDisplayer::InfoType::NotEnoughMoney);
            }
        }
    }
    // Nothing above suspends, so the balance check, the debit and the credit run in one go with no
    // other routine between them.
    co_await NextFrame();
}

// Expects the price to be paid already; it checks no balance itself.
void IAPCashProcess::GiveIAP(const IAPProductProcessReference& pack) {
    Database& record = Database::Instance();
    if (pack.productType == IAPProductType::Cash) record.AddCash(pack.productAmount);
    record.Save(true);
    // ShowIAPMessage takes the busy panel down on its own, so it is hidden here only when there is
    // no result panel.
    if (const Ref<IAPProcessManager> result = IAPProcessManager::Instance()) {
        result->ShowIAPMessage(pack.productName, false);
    } else {
        ShowBusyPanel(false);
    }
}

}  // namespace dravelin
