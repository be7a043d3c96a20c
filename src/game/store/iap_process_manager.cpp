#include "game/store/iap_process_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/common/waiting_popup.h"
#include "game/store/iap_cash_process.h"

namespace dravelin {

void IAPProcessManager::ShowIAPMessage(const std::string& message, bool fail) {
    const Ref<Text>& source = fail ? failedText : successText;
    const std::string shown = source ? source->text : std::string();
    if (mainText) mainText->text = shown;
    Log::Info("{} message parameter {} showing message {} isFailedText {}", kLogPrefix, message, shown,
              fail ? "True" : "False");
    const Ref<WaitingPopup> busy = WaitingPopup::Instance();
    const bool busyShown = busy && busy->waitingPanel && busy->waitingPanel->IsActive();
    ShowBusyPanel(false);
    if (busyShown) {
        StartRoutine(OpenWhenBusyHasGone());
    } else if (iapProcessPanel) {
        iapProcessPanel->SetActive(true);
    }
}

// The busy panel takes its moment to go; the result opens after it, so that the two never lie over each other.
Routine IAPProcessManager::OpenWhenBusyHasGone() {
    co_await RealSeconds(WaitingPopup::kHideDelaySeconds);
    if (iapProcessPanel) iapProcessPanel->SetActive(true);
}

}  // namespace dravelin
