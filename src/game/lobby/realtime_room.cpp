/*
 * Holds the one installed service and settles ownership by comparing actor numbers. Instance lends
 * a pointer that the next Install invalidates, since the replaced service is destroyed.
 */
#include "game/lobby/realtime_room.h"

namespace dravelin {
namespace {

std::unique_ptr<RealtimeRoom>& Installed() {
    static std::unique_ptr<RealtimeRoom> room;
    return room;
}

}  // namespace

RealtimeRoom* RealtimeRoom::Instance() {
    return Installed().get();
}

void RealtimeRoom::Install(std::unique_ptr<RealtimeRoom> room) {
    Installed() = std::move(room);
}

bool RealtimeRoom::IsMine(const SceneObject& object) const {
    const int view = ViewId(object);
    // The view is tested first, so OwnerActor is not asked about kNoView.
    return view != kNoView && OwnerActor(view) == LocalActorNumber();
}

std::string RealtimeRoom::OwnerNickName(int viewId) const {
    const int owner = OwnerActor(viewId);
    for (const RoomPlayer& player : Players()) {
        if (player.actorNumber == owner) return player.nickName;
    }
    return {};
}

}  // namespace dravelin
