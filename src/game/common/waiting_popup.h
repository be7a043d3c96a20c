#pragma once

#include "game/common/kq_singleton_behaviour.h"

namespace dravelin {

// The busy panel over every screen, kept through scene loads. It closes itself if nobody hides it in time.
class WaitingPopup : public KQSingletonBehaviourPersistent<WaitingPopup> {
public:
    // Game time, so a paused game keeps it up.
    static constexpr float kSelfCloseSeconds = 20;
    // Real time: a short wait lets a quick answer pass without the panel flickering off and on.
    static constexpr double kHideDelaySeconds = 0.5;

    Ref<SceneObject> waitingPanel;

    // Every show schedules one more close; a hide cancels them all.
    void ShowHidePopup(bool show);

private:
    Routine HideSoon();
    void ClosePanel();
};

}  // namespace dravelin
