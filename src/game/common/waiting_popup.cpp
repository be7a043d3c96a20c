/*
 * Switches a panel on at once and off through one of two timers: the late close that each show
 * schedules, or the short wait that follows a hide.
 */
#include "game/common/waiting_popup.h"

namespace dravelin {
namespace {

constexpr std::string_view kClosePanel = "ClosePanel";

}  // namespace

void WaitingPopup::ShowHidePopup(bool show) {
    if (!show) {
        StartRoutine(HideSoon());
        return;
    }
    if (waitingPanel) waitingPanel->SetActive(true);
    CallLater(kClosePanel, kSelfCloseSeconds, [this] { ClosePanel(); });
}

Routine WaitingPopup::HideSoon() {
    co_await RealSeconds(kHideDelaySeconds);
    // Without this, a close left over from an earlier show could shut a panel that was shown again
    // later.
    CancelCalls(kClosePanel);
    ClosePanel();
}

void WaitingPopup::ClosePanel() {
    if (waitingPanel) waitingPanel->SetActive(false);
}

}  // namespace dravelin
