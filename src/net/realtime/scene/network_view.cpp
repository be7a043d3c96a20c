/*
 * Decides who owns a networked object, routes remote calls by name to local handlers, the client
 * or both, and gathers or hands out the state of the observed components. State is matched by
 * position alone, so `observed` must have the same order on every client. A view can be found by
 * its id from AssignNetworked or OnCreate until OnDestroy.
 */
#include "net/realtime/scene/network_view.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "net/realtime/scene/realtime.h"

namespace dravelin {

// For a scene view the answer follows the room's present master, and is 0 outside a room.
int NetworkView::OwnerActor() const {
    if (IsSceneView()) {
        const realtime::Room* room = Realtime::CurrentRoom();
        return room ? room->masterClientActor : 0;
    }
    return ownerActor_;
}

bool NetworkView::IsMine() const {
    if (!Realtime::InRoom() || viewId_ == 0) return true;
    if (IsSceneView()) return Realtime::IsMasterClient();
    return ownerActor_ == Realtime::LocalPlayer().actorNumber;
}

std::string NetworkView::OwnerNickName() const {
    const realtime::Room* room = Realtime::CurrentRoom();
    const realtime::Player* owner = room ? room->FindPlayer(OwnerActor()) : nullptr;
    return owner ? owner->nickName : "";
}

void NetworkView::SendRpc(std::string_view method, realtime::RpcTarget target, realtime::Value::List arguments) {
    using realtime::RpcTarget;
    // Outside a room the local player stands in for the master, so a call to the master still runs
    // here, while one to Others runs nowhere.
    const bool here = target == RpcTarget::All || target == RpcTarget::AllBuffered ||
                      (target == RpcTarget::MasterClient && (Realtime::IsMasterClient() || !Realtime::InRoom()));
    const bool there =
        Realtime::InRoom() && viewId_ != 0 && !(target == RpcTarget::MasterClient && Realtime::IsMasterClient());
    // Sent before the local run, because the arguments are moved away below.
    if (there) Realtime::Client().SendRpc(viewId_, method, target, arguments);
    if (here) {
        const realtime::RpcInfo info{Realtime::LocalPlayer().actorNumber, viewId_, std::string(method),
                                     std::move(arguments)};
        if (!Receive(info)) Log::Warning("Realtime: the call {} found no handler that takes its arguments", method);
    }
}

bool NetworkView::Receive(const realtime::RpcInfo& info) {
    const auto found = rpcs_.find(info.method);
    if (found == rpcs_.end()) return false;
    // `owned` tells a handler whose owner has gone from one registered without an owner, which
    // stays.
    if (found->second.owned && !found->second.owner) {
        rpcs_.erase(found);
        return false;
    }
    // The handler may register others; keep it alive while it runs.
    const auto call = found->second.call;
    return call(info);
}

std::vector<realtime::Value::List> NetworkView::WriteState() {
    std::vector<realtime::Value::List> state;
    const SerializeInfo info{Realtime::LocalPlayer().actorNumber, Clock::MonotonicSeconds()};
    for (const Ref<RealtimeCallbacks>& component : observed) {
        realtime::StateStream stream;
        if (component) component->OnSerializeView(stream, info);
        // A missing component still adds an empty part, so that the later parts keep their
        // positions.
        state.push_back(stream.TakeValues());
    }
    return state;
}

bool NetworkView::ReadState(const std::vector<realtime::Value::List>& state, const SerializeInfo& info) {
    if (state.size() != observed.size()) return false;
    for (std::size_t i = 0; i < state.size(); ++i) {
        if (!observed[i]) continue;
        realtime::StateStream stream(state[i]);
        observed[i]->OnSerializeView(stream, info);
    }
    return true;
}

void NetworkView::AssignNetworked(int viewId, int ownerActor) {
    // The map is keyed by the id, so the old entry must go before the id changes.
    if (viewId_ != 0) Realtime::UnregisterView(*this);
    viewId_ = viewId;
    ownerActor_ = ownerActor;
    Realtime::RegisterView(*this);
}

void NetworkView::OnCreate() {
    // An id set by AssignNetworked is kept; a recipe id outside the scene range leaves the view
    // unregistered.
    if (viewId_ == 0 && sceneViewId > 0 && sceneViewId < realtime::kViewsPerActor) {
        viewId_ = sceneViewId;
        Realtime::RegisterView(*this);
    }
}

void NetworkView::OnDestroy() {
    if (viewId_ != 0) Realtime::UnregisterView(*this);
}

}  // namespace dravelin
