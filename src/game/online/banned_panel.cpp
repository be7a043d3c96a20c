/*
 * Shows the ban panel from two sides, the scene's start and an arriving end date; both read the
 * ban type from the record, so it must be stored there before SetBanEndDate is called.
 */
#include "game/online/banned_panel.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/record/database.h"

namespace dravelin {

void BannedPanel::OnStart() {
    if (Database::Instance().BanType() == kTimedBan && panel) panel->SetActive(true);
}

void BannedPanel::SetBanEndDate(DateTime end) {
    if (Database::Instance().BanType() != kTimedBan) return;
    if (banTimeTxt) banTimeTxt->text = end.ToLocal().ToString();
    if (panel && !panel->IsActiveSelf()) panel->SetActive(true);
    if (banTimeTxt) banTimeTxt->Object().SetActive(true);
    if (banTimeLabel) banTimeLabel->Object().SetActive(true);
}

}  // namespace dravelin
