#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "engine/core/scrambled.h"
#include "engine/scene/component.h"
#include "game/online/response.h"

namespace dravelin {

class BannedPanel;
class GameEvent;
class SceneObject;

// Keeps the player record and its copy on the game server in step: decides which copy wins when the server's
// arrives, uploads after changes, on pause, on quit and now and then, and applies the server's ban and reset
// verdicts. Its state is static, so it outlives scene changes.
class PlayerManager : public Component {
public:
    static constexpr int kBackupAboveSaveNumber = 50;
    static constexpr int kUnreadableServerCopyLead = 5;
    static constexpr double kPauseUploadSeconds = 10;

    // The server's copy has been handled in this run; every upload waits for it.
    static inline Scrambled<bool> savedInThisSession = false;
    // The last successful upload; the earliest date before any.
    static inline DateTime LastUserSavedTime;
    // The server's feature map of the last load.
    static inline std::map<std::string, std::string> infos;

    // What features above hand in: the weekly prizes of a load reply, the social-button states after an import.
    static inline std::function<void(const std::vector<LeaderboardGiftData>&)> giveLeaderboardRewards;
    static inline std::function<void()> rewardCheck;

    Ref<SceneObject> banlandinPaneli;
    Ref<SceneObject> betaTestPopup;
    Ref<BannedPanel> bannedPanel;
    std::shared_ptr<GameEvent> onConnectedToWebServer;
    std::shared_ptr<GameEvent> reLoginIfAlreadyConnected;
    std::shared_ptr<GameEvent> onUserDataReceived;

    // Asks the server for its copy of the record; only for a signed-in player.
    void LoadUserData();
    // Uploads the record, once signed in and once the server's copy has been handled.
    static void SaveUserData();
    // Imports a server copy; false, keeping the local record, for one that cannot be read.
    static bool SyncWithCloud(const std::optional<std::string>& serverData);
    void ResetDatabase();
    void FakeLogin();

    // The handling of a load reply, in the order the verdicts, the status and the arbitration come. The record
    // changes even when the scene that asked is gone; only its panels are then skipped.
    static void HandleUserData(const GetDataResponse& reply, const PlayerManager* scene);

protected:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void ReLoginIfAlreadyConnected();
    // True when the local record won.
    static bool ArbitrateRecord(const GetDataResponse& reply);
    // What the record knows and the server's list lacks; true when the record holds such a claim.
    static bool MergeSocialRewards(const std::vector<std::string>& serverList);
    static void ResetRecord();
    static void Show(const Ref<SceneObject>& panel);
    static void RaiseEvent(const std::shared_ptr<GameEvent>& event);

    // An upload was asked for before the server's copy had been dealt with.
    static inline bool uploadWaiting_ = false;
};

}  // namespace dravelin
