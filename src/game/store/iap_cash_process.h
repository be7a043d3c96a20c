#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/common/kq_singleton_behaviour.h"
#include "game/store/iap_product.h"

namespace dravelin {

class Texture;

using CashProcessSpriteNameDictionary = std::map<std::string, std::shared_ptr<Texture>>;

// The store's cash packs, bought with gold on the device: the record is debited, credited and saved, and reaches the
// server with its next upload.
class IAPCashProcess : public KQSingletonBehaviour<IAPCashProcess> {
public:
    std::map<std::string, IAPProductProcessReference> cashProcessReference = DefaultPacks();
    CashProcessSpriteNameDictionary cashProcessImages;  // The confirmation's picture of a pack, where there is one.

    static std::map<std::string, IAPProductProcessReference> DefaultPacks();

    // A pack button: asks the player to confirm the price, then exchanges.
    void CashProcess(const std::string& id);
    // The confirmed exchange.
    void CashProcessInvoke(const std::string& id);

private:
    // Null, and logged, for an id that names no pack: a button of the scene points nowhere.
    const IAPProductProcessReference* Find(const std::string& id) const;
    Routine CashProcessDelayed(std::string id);
    void GiveIAP(const IAPProductProcessReference& pack);
};

// The busy panel, where there is one. Its faults are logged and the caller goes on.
void ShowBusyPanel(bool show);

}  // namespace dravelin
