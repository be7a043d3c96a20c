#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/scrambled.h"
#include "engine/ui/button.h"

namespace dravelin {

// One social button of the main menu.
struct ButtonSceneObject {
    Ref<Button> but;
    Ref<SceneObject> obj;   // Its entry, hidden once the reward is claimed.
    Ref<SceneObject> notf;  // Its "reward available" marker; may be none.
};
using StringButtonDictionary = std::map<std::string, ButtonSceneObject>;

// The social buttons, each paying a one-time cash reward on its first press; the support contact; and a save of the
// record when the game is paused. Which buttons were claimed is kept in the record and on the server, so that a
// second device does not pay again.
class DBManager : public Component {
public:
    static constexpr float kClaimDelaySeconds = 3;
    static constexpr std::string_view kSupportSubject = "Dravelin Support";

    static inline Ref<DBManager> instance;

    Scrambled<int> reward = 8000;
    Ref<SceneObject> getRewardNotification;  // "Social rewards available"; may be none.
    // Says that the server did not confirm the last claim, and that a press tries again; may be none.
    Ref<SceneObject> retryNote;
    StringButtonDictionary socialButtons;
    std::set<std::string> pendingSocialRewards;
    // Where support mail goes unless the server names another address.
    std::string supportAddress = "support@dravelin.example";

    // The buttons as the record says; after a server copy of the record has been taken.
    void RewardCheck();
    void SocialButton(const std::string& key);
    void SendEmail();
    // A developer's grant: the amount in cash and a tenth of it in gold.
    void GiveGold(int amount);
    void ShowSocialRewards() const;

    static std::map<std::string, int> ChangeDictionaryValue(std::map<std::string, int> values, const std::string& key,
                                                            int value);
    static std::string MyEscapeURL(std::string_view text);

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    Routine Claim(std::string key);
    // The record's part of a reply; it happens even when the menu has gone. False when a retry is allowed.
    static bool TakeReply(const std::string& key, bool success, const std::vector<std::string>& serverList, int reward);
    void FinishClaim(const std::string& key, bool retry);
    void HideNotificationWhenAllClaimed();
};

}  // namespace dravelin
