#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "net/realtime/client.h"
#include "net/realtime/state_stream.h"

namespace dravelin {

// When and from whom a state arrived; for the owner's writing, the sender is the local actor.
struct SerializeInfo {
    int senderActor = 0;
    double receivedAt = 0;  // The engine's monotonic seconds.
};

// A component that hears the realtime service: while it runs (enabled, on an active object) it is told of connection,
// lobby and room changes, in the order they happen, on the main thread; components are told in the order they were
// made. A networked object's view may also observe it: the owner's copy then writes
// its state into a stream at the serialisation rate, and the other copies read it back in the same order.
class RealtimeCallbacks : public Component {
public:
    RealtimeCallbacks();

    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(realtime::DisconnectCause /*cause*/) {}
    virtual void OnJoinedLobby() {}
    virtual void OnLeftLobby() {}
    virtual void OnRoomListUpdate(const std::vector<realtime::RoomInfo>& /*rooms*/) {}
    virtual void OnCreatedRoom() {}
    virtual void OnCreateRoomFailed(realtime::ErrorCode /*code*/) {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRoomFailed(realtime::ErrorCode /*code*/) {}
    virtual void OnJoinRandomFailed(realtime::ErrorCode /*code*/) {}
    virtual void OnLeftRoom() {}
    virtual void OnPlayerEnteredRoom(const realtime::Player& /*player*/) {}
    virtual void OnPlayerLeftRoom(const realtime::Player& /*player*/) {}
    virtual void OnPlayerPropertiesUpdate(const realtime::Player& /*player*/, const realtime::Properties& /*changed*/) {
    }
    virtual void OnRoomPropertiesUpdate(const realtime::Properties& /*changed*/) {}
    virtual void OnMasterClientSwitched(const realtime::Player& /*newMaster*/) {}

    // Only for components that a view observes. A reader should change its state only when the stream is Complete.
    virtual void OnSerializeView(realtime::StateStream& /*stream*/, const SerializeInfo& /*info*/) {}

    // Every running one, in the order they were made.
    static std::vector<Ref<RealtimeCallbacks>> Running();
};

}  // namespace dravelin
