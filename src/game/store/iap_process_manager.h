#pragma once

#include <string>

#include "engine/ui/text.h"
#include "game/common/kq_singleton_behaviour.h"

namespace dravelin {

// The store's result panel: it tells the player whether an exchange went through.
class IAPProcessManager : public KQSingletonBehaviour<IAPProcessManager> {
public:
    static constexpr std::string_view kLogPrefix = "[IAP] ";

    Ref<SceneObject> iapProcessPanel;
    Ref<Text> mainText;
    // They hold the two messages; the panel shows one of them in mainText.
    Ref<Text> failedText, successText;

    // The message is only logged: the panel says what the scene's texts say.
    void ShowIAPMessage(const std::string& message, bool fail);

private:
    Routine OpenWhenBusyHasGone();
};

}  // namespace dravelin
