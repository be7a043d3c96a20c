#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "game/garage/ui_event.h"
#include "game/record/database.h"
#include "game/record/modification_price_info.h"

namespace dravelin {

class Texture;
class ZD_ModApplier;

// A tile of the upgrades panel: the price of the class's next level for the current car, and its purchase. The
// screen recipe fills in the widget fields.
class ZD_UIModificationUpgrade : public Component {
public:
    static constexpr std::string_view kUpgradedLabel = "UPGRADED";

    UpgradeClass upgradeClass = UpgradeClass::Engine;
    Ref<ZD_ModApplier> applier;
    int upgradePrice = 0;
    bool upgradePriceBool = false;  // The price is in gold.
    bool fullyUpgraded = false;
    Ref<Text> priceLabel;
    Ref<SceneObject> priceImage;  // The price's background with its currency icon.
    Ref<SceneObject> selectedImage;
    Ref<SceneObject> gold, cash;  // The currency icons; the price's one shows.
    std::shared_ptr<Texture> ss;
    CarMap prop;
    std::string ccn;

    // The class's level in that entry, and the highest it goes.
    static int& StoredLevel(CarProperty& car, UpgradeClass upgrade);
    static int TopLevel(UpgradeClass upgrade);
    // The price of the next level from that stored level.
    static ModificationPriceInfo PriceAt(UpgradeClass upgrade, int storedLevel);
    static std::string ItemName(UpgradeClass upgrade, int storedLevel);

    void ShowPopup();
    void OnClick();
    void BuyUpgrade();
    void UpdatePrices();
    void CustoInfo();
    void ShowHideSelectImage(UpgradeClass selected);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    int CurrentStoredLevel() const;
    // The shown car's manager already has the class at its top.
    bool ManagerAtTop() const;
    void UpgradeOnManager() const;
};

}  // namespace dravelin
