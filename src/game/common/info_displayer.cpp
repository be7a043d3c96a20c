/*
 * Opens one of three message panels by type and closes them all together. Panels and texts that
 * aren't wired are skipped.
 */
#include "game/common/info_displayer.h"

#include "engine/scene/lookup.h"

namespace dravelin {
namespace {

void Open(const Ref<SceneObject>& panel, const Ref<Text>& text, const std::string& description) {
    if (text) text->text = description;
    if (panel) panel->SetActive(true);
}

void Hide(const Ref<SceneObject>& panel) {
    if (panel) panel->SetActive(false);
}

}  // namespace

Ref<ZD_UIInfoDisplayer> ZD_UIInfoDisplayer::Instance() {
    return FindCached<ZD_UIInfoDisplayer>();
}

void ZD_UIInfoDisplayer::ShowInfo(const std::string& /*title*/, const std::string& description, InfoType type) {
    // Opening a panel doesn't close another: Rewarded followed by Info leaves both up until
    // CloseInfo, which is why that hides all three without asking which was shown.
    switch (type) {
        case InfoType::NotEnoughMoney:
            if (notEnoughMoney) notEnoughMoney->SetActive(true);
            break;
        case InfoType::Rewarded:
            Open(reward, rewardDescText, description);
            break;
        case InfoType::Info:
            Open(info, infoDescText, description);
            break;
    }
}

void ZD_UIInfoDisplayer::CloseInfo() {
    Hide(notEnoughMoney);
    Hide(reward);
    Hide(info);
}

}  // namespace dravelin
