/*
 * Joins the scene layer to one realtime client held in a process-wide Shared, which is made and
 * wired at the first call of Get. Each frame Service polls the client, whose events create, update
 * or destroy networked objects or reach the running callbacks; then, in a room, it sends the state
 * of the local player's views. SendChanges and ReceiveState are the two ends of one scheme of
 * numbered key states. Loading a scene for a room stops the message queue until the scene is
 * there, and allow lists decide which templates and scenes may be used for a room.
 */
#include "net/realtime/scene/realtime.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace dravelin {
namespace {

using realtime::Player;

constexpr int kDefaultRate = 30;
// Lets a frame that falls a rounding error short of a due time count as due, instead of waiting
// for the next frame.
constexpr double kTickSlackSeconds = 1e-6;
constexpr double kWholeStateSeconds = 1;

struct Shared {
    realtime::Client client;
    realtime::ClientSettings settings;
    std::vector<std::string> prefabFolders;
    std::vector<std::string> scenes;
    bool autoSync = false;
    int sendRate = kDefaultRate;
    int serializationRate = kDefaultRate;
    // Minus infinity makes the first Service in a room send at once; the max there then brings the
    // schedule to the present time.
    double nextSend = -std::numeric_limits<double>::infinity();
    // Set while a scene loads for the room, so that the Loaded handler knows that the queue is its
    // to restart.
    bool loadingForRoom = false;
    // Keyed by view id. A reference may have gone empty, so users of the map check it first.
    std::map<int, Ref<NetworkView>> views;
};

// Declared ahead because the handlers below call it, while its definition needs Wire, which names
// those handlers.
Shared& Get();

template <class Call>
void Tell(const Call& call) {
    // One callback may destroy components further along, so each reference is checked just before
    // its use.
    for (const Ref<RealtimeCallbacks>& callbacks : RealtimeCallbacks::Running())
        if (callbacks) call(*callbacks);
}

// Networked objects: those of one owner, or all of them when the owner is 0. Scene views stay.
void DestroyNetworkedObjects(int ownerActor) {
    // Destroying an object leads to NetworkView::OnDestroy, which erases from the map, so the
    // views are gathered before the first one goes.
    std::vector<Ref<NetworkView>> doomed;
    for (const auto& [id, view] : Get().views)
        if (view && !view->IsSceneView() && (ownerActor == 0 || view->OwnerActor() == ownerActor))
            doomed.push_back(view);
    // Two views can share a root, so an earlier turn may already have taken this one.
    for (const Ref<NetworkView>& view : doomed)
        if (view) view->Object().Root().Destroy();
}

void MakeCopy(const realtime::SpawnInfo& spawn) {
    Shared& shared = Get();
    // The id itself tells its owner, and the announcement must agree with it. An id already in use
    // is refused as well, since registering it again would replace the view that holds it.
    if (spawn.ownerActor != realtime::OwnerOfViewId(spawn.viewId) || shared.views.count(spawn.viewId) ||
        !Realtime::IsAllowedPrefab(spawn.prefabPath)) {
        Log::Warning("Realtime: an object announced as {} was dropped", spawn.prefabPath);
        return;
    }
    const std::shared_ptr<const Template> recipe = Resources::Load<const Template>(spawn.prefabPath);
    if (!recipe) {
        Log::Warning("Realtime: there is no template {} to make", spawn.prefabPath);
        return;
    }
    SceneObject& root = recipe->Build();
    const Ref<NetworkView> view = root.Get<NetworkView>();
    if (!view) {
        Log::Error("Realtime: the template {} has no network view", spawn.prefabPath);
        root.Destroy();
        return;
    }
    // Id and owner are set before the object is activated: a view without an id counts as the
    // local player's, so steps that run on activation would take the copy for their own.
    view->AssignNetworked(spawn.viewId, spawn.ownerActor);
    root.SetPose(spawn.position, spawn.rotation);
    root.SetActive(true);
    // Before any step of the copy runs, so that it starts out as its owner's.
    if (!view) return;
    // Only a warning: ReadState refuses a state with the wrong count of parts, and the copy keeps
    // the announced pose.
    if (spawn.state.size() != view->observed.size())
        Log::Warning("Realtime: the first state of {} did not fit its view", spawn.prefabPath);
    // A negative key would mean changes to an earlier key state, which a new copy does not have,
    // so it is raised to 0: a whole state that is read but not kept.
    Realtime::ReceiveState(*view, {spawn.ownerActor, spawn.viewId, std::max(spawn.key, 0),
                                   std::vector<realtime::StatePart>(spawn.state.begin(), spawn.state.end())});
}

void Receive(const realtime::StateInfo& update) {
    const Ref<NetworkView> view = Realtime::GetView(update.viewId);
    // State is taken only for a copy of another player's networked object, and only from the
    // player who owns it.
    if (!view || view->IsSceneView() || view->OwnerActor() != update.senderActor || view->IsMine()) return;
    Realtime::ReceiveState(*view, update);
}

void Receive(const realtime::RpcInfo& call) {
    const Ref<NetworkView> view = Realtime::GetView(call.viewId);
    if (!view) {
        Log::Warning("Realtime: the call {} came for view {}, which is not here", call.method, call.viewId);
        return;
    }
    if (!view->Receive(call))
        Log::Warning("Realtime: the call {} was dropped: no handler takes its arguments", call.method);
}

void SceneAsked(std::string_view name) {
    Shared& shared = Get();
    // Without automatic sync the room's scene is left to the game, and the queue keeps running.
    if (!shared.autoSync) return;
    if (!Realtime::IsAllowedScene(name) || !Scenes::Exists(name)) {
        Log::Warning("Realtime: the room asked for the scene {}, which may not be loaded", name);
        return;
    }
    // Flag and queue are set before the load starts, so that the Loaded handler finds the flag
    // even if loading finishes within the call, and messages meant for the new scene wait for it.
    shared.loadingForRoom = true;
    shared.client.SetQueueRunning(false);
    Scenes::Load(name);
}

// Runs while the static in Get is still being initialised, so it works on its argument: calling
// Get directly here would enter that initialisation again. The handlers call Get only later, when
// an event fires.
void Wire(Shared& shared) {
    realtime::Client& c = shared.client;
    c.ConnectedToMaster.Subscribe([] { Tell([](RealtimeCallbacks& r) { r.OnConnectedToMaster(); }); });
    c.Disconnected.Subscribe([](realtime::DisconnectCause cause) {
        Log::Info("Realtime: disconnected ({})", realtime::DisconnectCauseName(cause));
        Tell([&](RealtimeCallbacks& r) { r.OnDisconnected(cause); });
    });
    c.JoinedLobby.Subscribe([] { Tell([](RealtimeCallbacks& r) { r.OnJoinedLobby(); }); });
    c.LeftLobby.Subscribe([] { Tell([](RealtimeCallbacks& r) { r.OnLeftLobby(); }); });
    c.RoomListUpdated.Subscribe([](const std::vector<realtime::RoomInfo>& rooms) {
        Tell([&](RealtimeCallbacks& r) { r.OnRoomListUpdate(rooms); });
    });
    c.CreatedRoom.Subscribe([] { Tell([](RealtimeCallbacks& r) { r.OnCreatedRoom(); }); });
    c.CreateRoomFailed.Subscribe(
        [](realtime::ErrorCode code) { Tell([&](RealtimeCallbacks& r) { r.OnCreateRoomFailed(code); }); });
    c.JoinRoomFailed.Subscribe(
        [](realtime::ErrorCode code) { Tell([&](RealtimeCallbacks& r) { r.OnJoinRoomFailed(code); }); });
    c.JoinRandomFailed.Subscribe(
        [](realtime::ErrorCode code) { Tell([&](RealtimeCallbacks& r) { r.OnJoinRandomFailed(code); }); });
    c.JoinedRoom.Subscribe([] { Tell([](RealtimeCallbacks& r) { r.OnJoinedRoom(); }); });
    c.LeftRoom.Subscribe([] {
        // The networked objects go before OnLeftRoom is told, so callbacks find the room's objects
        // already dealt with. Leaving during a room's scene load would otherwise keep the queue
        // stopped, hence the reset of both flag and queue.
        DestroyNetworkedObjects(0);
        Get().loadingForRoom = false;
        Get().client.SetQueueRunning(true);
        Tell([](RealtimeCallbacks& r) { r.OnLeftRoom(); });
    });
    c.PlayerEntered.Subscribe(
        [](const Player& player) { Tell([&](RealtimeCallbacks& r) { r.OnPlayerEnteredRoom(player); }); });
    c.PlayerLeft.Subscribe([](const Player& player) {
        // Actor numbers start at 1, so a player who leaves is never mistaken for the 0 that means
        // all owners.
        DestroyNetworkedObjects(player.actorNumber);
        Tell([&](RealtimeCallbacks& r) { r.OnPlayerLeftRoom(player); });
    });
    c.PlayerPropertiesChanged.Subscribe([](const Player& player, const realtime::Properties& changed) {
        Tell([&](RealtimeCallbacks& r) { r.OnPlayerPropertiesUpdate(player, changed); });
    });
    c.RoomPropertiesChanged.Subscribe([](const realtime::Properties& changed) {
        Tell([&](RealtimeCallbacks& r) { r.OnRoomPropertiesUpdate(changed); });
    });
    c.MasterClientSwitched.Subscribe(
        [](const Player& master) { Tell([&](RealtimeCallbacks& r) { r.OnMasterClientSwitched(master); }); });
    c.SceneLoadAsked.Subscribe(&SceneAsked);
    c.Spawned.Subscribe(&MakeCopy);
    c.Despawned.Subscribe([](int viewId) {
        const Ref<NetworkView> view = Realtime::GetView(viewId);
        // A despawn of the local player's own object is ignored; its owner removes it through
        // Destroy.
        if (view && !view->IsMine()) view->Object().Root().Destroy();
    });
    c.RpcReceived.Subscribe([](const realtime::RpcInfo& call) { Receive(call); });
    c.StateReceived.Subscribe([](const realtime::StateInfo& update) { Receive(update); });

    Scenes::Loaded.Subscribe([](Scene&, LoadMode) {
        Shared& s = Get();
        // Loads that were not started for a room leave the queue as it is, which respects a pause
        // set through SetMessageQueueRunning.
        if (!s.loadingForRoom) return;
        s.loadingForRoom = false;
        s.client.SetQueueRunning(true);
    });
    FrameLoop::At(Phase::Network).Subscribe([] { Realtime::Service(); });
    // Said at the quit, so that the other player sees this one leave at once rather than after the silence.
    Application::Quitting.Subscribe([] {
        Get().client.Disconnect();
        // Polled by hand, because no further frame may come to do it through Service.
        Get().client.Poll();
    });
}

Shared& Get() {
    static Shared* shared = [] {
        auto* made = new Shared;  // Lives to the end of the process: events may reach it while statics go.
        Wire(*made);
        return made;
    }();
    return *shared;
}

}  // namespace

// A key state once a second, and in between only the values that differ from it: a traffic car that keeps its lane
// sends its position and little else.
void Realtime::SendChanges(NetworkView& view, double now) {
    std::vector<realtime::Value::List> state = view.WriteState();
    // A key state is also due when the parts differ in count from the last one, or, in the next
    // line, when a part's length does: changes are matched by position and need the same shape.
    bool key = now + kTickSlackSeconds >= view.nextKey_ || view.keySent_.size() != state.size();
    for (std::size_t i = 0; !key && i < state.size(); ++i) key = state[i].size() != view.keySent_[i].size();
    if (key) {
        view.nextKey_ = now + kWholeStateSeconds;
        view.keySent_ = state;
        // The number goes up with each key state, and the changes that follow carry it, so a
        // receiver can tell which state they build on.
        Get().client.SendKeyState(view.ViewId(), ++view.keySentNumber_, state);
        return;
    }
    std::vector<realtime::StatePart> changes;
    for (std::size_t i = 0; i < state.size(); ++i) {
        // Compared with the key state, not with the last message, so each set of changes is
        // complete in itself and a lost one does no lasting harm.
        const realtime::Value::List& was = view.keySent_[i];
        if (state[i] == was) {
            // An empty part says that nothing in this component differs from the key state.
            changes.emplace_back();
            continue;
        }
        realtime::Value::List part;
        // With [1, 2, 3] in the key state and [1, 5, 3] now, the part becomes [None, 5, None].
        for (std::size_t j = 0; j < state[i].size(); ++j)
            part.push_back(state[i][j] == was[j] ? realtime::Value() : state[i][j]);
        changes.emplace_back(std::move(part));
    }
    Get().client.SendStateChanges(view.ViewId(), view.keySentNumber_, changes);
}

// A whole state is read as it is, and a key state kept; changes are read into the key state they were made from, and
// dropped when that is not the one kept here (it was lost, or is still on its way).
void Realtime::ReceiveState(NetworkView& view, const realtime::StateInfo& update) {
    const SerializeInfo info{update.senderActor, Clock::MonotonicSeconds()};
    std::vector<realtime::Value::List> whole;
    // The sign of the key tells the form: above 0 a whole state to keep under that number, 0 a
    // whole state only to read, below 0 changes to the key state of the opposite number.
    if (update.key >= 0) {
        for (const realtime::StatePart& part : update.state) {
            // None means "unchanged", which has no meaning in a whole state, so a missing part or
            // a None value drops the update before anything is kept.
            if (!part || std::any_of(part->begin(), part->end(), [](const realtime::Value& v) { return v.IsNone(); }))
                return;
            whole.push_back(*part);
        }
        if (update.key > 0) {
            view.keyReceived_ = whole;
            view.keyReceivedNumber_ = update.key;
        }
    } else {
        const std::vector<realtime::Value::List>& base = view.keyReceived_;
        // Changes with key -7 fit only while key state 7 is the one kept. Until the next key state
        // arrives, changes to any other are passed over.
        if (-update.key != view.keyReceivedNumber_ || update.state.size() != base.size()) return;
        for (std::size_t i = 0; i < base.size(); ++i) {
            const realtime::StatePart& part = update.state[i];
            if (!part) {
                whole.push_back(base[i]);
                continue;
            }
            // A part of another length drops the whole update. As ReadState runs only at the end,
            // no component sees half of one.
            if (part->size() != base[i].size()) return;
            realtime::Value::List values;
            // Over a base of [1, 2, 3], the part [None, 5, None] gives back [1, 5, 3]. The base
            // itself is not altered, since later changes refer to it too.
            for (std::size_t j = 0; j < part->size(); ++j)
                values.push_back((*part)[j].IsNone() ? base[i][j] : (*part)[j]);
            whole.push_back(std::move(values));
        }
    }
    view.ReadState(whole, info);
}

namespace {

bool Listed(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

void Realtime::Configure(const realtime::ClientSettings& settings) {
    // Only stored here; ConnectUsingSettings hands the settings to the client.
    Get().settings = settings;
}

void Realtime::SetAllowLists(std::vector<std::string> prefabFolders, std::vector<std::string> scenes) {
    Get().prefabFolders = std::move(prefabFolders);
    Get().scenes = std::move(scenes);
}

bool Realtime::IsAllowedPrefab(std::string_view path) {
    // Two dots anywhere refuse the path, even inside a name, since they could lead out of an
    // allowed folder.
    if (path.find("..") != std::string_view::npos) return false;
    const std::vector<std::string>& folders = Get().prefabFolders;
    return std::any_of(folders.begin(), folders.end(), [&](const std::string& folder) {
        // A plain prefix test, so entries need their closing slash: "Props/" admits "Props/Crate",
        // while "Props" would admit "PropsOld/Crate" too. The folder alone is no template, and an
        // empty entry, which would match every path, is skipped.
        return !folder.empty() && path.size() > folder.size() && path.substr(0, folder.size()) == folder;
    });
}

bool Realtime::IsAllowedScene(std::string_view name) {
    // Exact names only; with an empty list no scene may be loaded for a room.
    return Listed(Get().scenes, name);
}

realtime::Client& Realtime::Client() {
    return Get().client;
}

bool Realtime::ConnectUsingSettings() {
    return Get().client.Connect(Get().settings);
}

void Realtime::Disconnect() {
    Get().client.Disconnect();
}

realtime::ConnectionState Realtime::State() {
    return Get().client.State();
}

bool Realtime::IsConnected() {
    return Get().client.IsConnected();
}

bool Realtime::IsConnectedAndReady() {
    return Get().client.IsConnectedAndReady();
}

bool Realtime::InLobby() {
    return Get().client.InLobby();
}

bool Realtime::InRoom() {
    return Get().client.InRoom();
}

int Realtime::CountOfPlayers() {
    return Get().client.CountOfPlayers();
}

std::string Realtime::ServerAddress() {
    return Get().client.ServerAddress();
}

void Realtime::SetNickName(std::string nickName) {
    Get().client.SetNickName(std::move(nickName));
}

const std::string& Realtime::NickName() {
    return Get().client.NickName();
}

const realtime::Player& Realtime::LocalPlayer() {
    return Get().client.LocalPlayer();
}

void Realtime::SetLocalPlayerProperties(const realtime::Properties& changes) {
    Get().client.SetLocalPlayerProperties(changes);
}

bool Realtime::IsMasterClient() {
    return Get().client.IsMasterClient();
}

const realtime::Room* Realtime::CurrentRoom() {
    return Get().client.CurrentRoom();
}

std::vector<realtime::Player> Realtime::PlayerList() {
    const realtime::Room* room = CurrentRoom();
    // A copy, so the caller may keep it while the room changes; empty outside a room.
    return room ? room->players : std::vector<realtime::Player>{};
}

bool Realtime::JoinLobby() {
    return Get().client.JoinLobby();
}

bool Realtime::LeaveLobby() {
    return Get().client.LeaveLobby();
}

bool Realtime::CreateRoom(std::string_view name, const realtime::RoomOptions& options) {
    return Get().client.CreateRoom(name, options);
}

bool Realtime::JoinRoom(std::string_view name) {
    return Get().client.JoinRoom(name);
}

bool Realtime::JoinRandomRoom() {
    return Get().client.JoinRandomRoom();
}

bool Realtime::LeaveRoom() {
    return Get().client.LeaveRoom();
}

bool Realtime::SetRoomProperties(const realtime::Properties& changes) {
    return Get().client.SetRoomProperties(changes);
}

bool Realtime::SetRoomOpen(bool open) {
    return Get().client.SetRoomOpen(open);
}

bool Realtime::KickPlayer(int actorNumber) {
    return Get().client.KickPlayer(actorNumber);
}

void Realtime::SetAutomaticallySyncScene(bool on) {
    Get().autoSync = on;
}

void Realtime::SetSendRate(int perSecond) {
    // The lower bound of 1 keeps Service from dividing by zero.
    Get().sendRate = std::clamp(perSecond, 1, 60);
}

void Realtime::SetSerializationRate(int perSecond) {
    Get().serializationRate = std::clamp(perSecond, 1, 60);
}

void Realtime::LoadLevel(std::string_view sceneName) {
    Shared& shared = Get();
    // Outside a room the allow list does not apply and the queue is left alone.
    if (!InRoom()) {
        Scenes::Load(sceneName);
        return;
    }
    if (!IsMasterClient()) {
        Log::Warning("Realtime: only the master of the room loads its scene");
        return;
    }
    if (!IsAllowedScene(sceneName) || !Scenes::Exists(sceneName)) {
        Log::Warning("Realtime: the scene {} may not be loaded for a room", sceneName);
        return;
    }
    // The others are asked first, then this client stops its own queue and loads, in the same
    // order of flag, queue and load as in SceneAsked.
    shared.client.LoadScene(sceneName);
    shared.loadingForRoom = true;
    shared.client.SetQueueRunning(false);
    Scenes::Load(sceneName);
}

void Realtime::LoadLevel(int buildIndex) {
    if (InRoom()) {
        Log::Warning("Realtime: a room's scene is loaded by its name");
        return;
    }
    Scenes::Load(buildIndex);
}

void Realtime::SetMessageQueueRunning(bool running) {
    Get().client.SetQueueRunning(running);
}

bool Realtime::IsMessageQueueRunning() {
    return Get().client.QueueRunning();
}

// Null when the template is not allowed, is missing or has no view, or when the player's ids are
// used up. Outside a room the object is made locally and nothing is announced.
SceneObject* Realtime::Instantiate(std::string_view prefabPath, Vec3 position, Quat rotation, int group) {
    Shared& shared = Get();
    if (!IsAllowedPrefab(prefabPath)) {
        Log::Error("Realtime: {} may not be made for the network", prefabPath);
        return nullptr;
    }
    const std::shared_ptr<const Template> recipe = Resources::Load<const Template>(prefabPath);
    if (!recipe) {
        Log::Error("Realtime: there is no template {}", prefabPath);
        return nullptr;
    }
    if (!InRoom()) return &recipe->Instantiate(position, rotation);

    const int viewId = shared.client.AllocateViewId();
    SceneObject& root = recipe->Build();
    const Ref<NetworkView> view = root.Get<NetworkView>();
    // An id of 0 means that the client had none left to give.
    if (!view || viewId == 0) {
        Log::Error("Realtime: {} cannot be made for the network: {}", prefabPath,
                   view ? "this player has made too many objects" : "its template has no network view");
        root.Destroy();
        return nullptr;
    }
    view->AssignNetworked(viewId, LocalPlayer().actorNumber);
    root.SetPose(position, rotation);
    root.SetActive(true);
    realtime::SpawnInfo spawn;
    spawn.ownerActor = LocalPlayer().actorNumber;
    spawn.viewId = viewId;
    spawn.prefabPath = std::string(prefabPath);
    spawn.position = position;
    spawn.rotation = rotation;
    spawn.group = group;
    // Taken after activation, so that the announcement holds what the object's first steps have
    // set up.
    spawn.state = view->WriteState();
    // The announced state doubles as the first key state under the spawn's number, so changes can
    // refer to it at once and the next whole state is due a second later.
    view->keySent_ = spawn.state;
    view->keySentNumber_ = spawn.key;
    view->nextKey_ = Clock::MonotonicSeconds() + kWholeStateSeconds;
    shared.client.SendSpawn(spawn);
    return &root;
}

void Realtime::Destroy(SceneObject& object) {
    const Ref<NetworkView> view = object.Get<NetworkView>();
    // Scene views, views without an id and objects outside a room are destroyed on this client
    // only, with no message and no check of the owner.
    if (view && InRoom() && !view->IsSceneView() && view->ViewId() != 0) {
        if (!view->IsMine()) {
            Log::Warning("Realtime: only its owner destroys a networked object");
            return;
        }
        Get().client.SendDespawn(view->ViewId());
    }
    object.Destroy();
}

Ref<NetworkView> Realtime::GetView(int viewId) {
    const auto found = Get().views.find(viewId);
    // The reference is empty for an unknown id and may also be so for a known one, so callers must
    // test it.
    return found == Get().views.end() ? Ref<NetworkView>() : found->second;
}

void Realtime::Service() {
    Shared& shared = Get();
    // Polled on every call, in a room or not, because connecting depends on it too. It comes
    // first, as its events may change the room, the views and their owners.
    shared.client.Poll();
    if (!InRoom()) return;
    const double now = Clock::MonotonicSeconds();
    // The slower of the two rates governs: with 30 and 10 a second, states go out every 0.1 s.
    const double interval = 1.0 / std::min(shared.serializationRate, shared.sendRate);
    // On a schedule, not from the last frame that sent: frames do not fall on the rate's ticks.
    if (now + kTickSlackSeconds < shared.nextSend) return;
    // At 10 a second, a tick due at 5.0 and sent at 5.03 puts the next at 5.1, not 5.13. After a
    // stall until 7.0 the schedule moves to 7.0, so the missed ticks are not sent in a burst.
    shared.nextSend = std::max(shared.nextSend + interval, now);
    for (const auto& [id, view] : shared.views) {
        if (!view || view->observed.empty() || !view->IsMine() || !view->Object().IsActive()) continue;
        if (view->sendRatePerSecond > 0) {
            // Tested only on a service tick, so a view's own rate can thin the sends but not add
            // any: at 30 ticks a second, a view with 10 sends on about every third.
            if (now + kTickSlackSeconds < view->nextSend_) continue;
            view->nextSend_ = std::max(view->nextSend_ + 1.0 / view->sendRatePerSecond, now);
        }
        // This runs OnSerializeView during the walk over the map, so a component must not
        // unregister the view being sent from there.
        SendChanges(*view, now);
    }
    shared.client.FlushStates();
}

void Realtime::RegisterView(NetworkView& view) {
    // A second view with the same id replaces the first in the map.
    Get().views[view.ViewId()] = Ref<NetworkView>(&view);
}

void Realtime::UnregisterView(const NetworkView& view) {
    const auto found = Get().views.find(view.ViewId());
    // The entry may by now belong to another view with the same id, which must stay; an entry
    // whose view has gone is cleared as well.
    if (found != Get().views.end() && (found->second.Get() == &view || !found->second)) Get().views.erase(found);
}

}  // namespace dravelin
