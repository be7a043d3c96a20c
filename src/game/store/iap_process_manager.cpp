#include "game/store/iap_process_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/store/iap_cash_process.h"

namespace dravelin {

void IAPProcessManager::ShowIAPMessage(const std::string& message, bool fail) {
    const Ref<Text>& source = fail ? failedText : successText;
    const std::string shown = source ? source->text : std::string();
    if (mainText) mainText->text = shown;
    Log::Info("{} message parameter {} showing message {} isFailedText {}", kLogPrefix, message, shown,
              fail ? "True" : "False");
    ShowBusyPanel(false);
    if (iapProcessPanel) iapProcessPanel->SetActive(true);
}

}  // namespace dravelin
