#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "net/realtime/client.h"
#include "net/realtime/scene/realtime_callbacks.h"

namespace dravelin {

// Makes its object known to the other clients of the room under a view id, carries remote calls to the same object
// on the other clients, and has the components it observes write or read their state.
//
// A scene view (an object that every client makes for itself, such as a handler) gets its id from its recipe, below
// realtime::kViewsPerActor, and is owned by the room's master. A networked object made by Realtime::Instantiate gets
// its id and owner from the instantiating client.
class NetworkView : public Component {
public:
    // The recipe's: the scene view's id, and the components whose state is sent, in order.
    int sceneViewId = 0;
    std::vector<Ref<RealtimeCallbacks>> observed;
    // How often the owner sends the state, at most the service's serialisation rate; 0 is that rate. Objects whose
    // copies can run on between states, such as traffic that keeps its lane and speed, may send less often.
    int sendRatePerSecond = 0;

    int ViewId() const { return viewId_; }
    int OwnerActor() const;
    // Owned by the local player; outside a room every view is.
    bool IsMine() const;
    bool IsSceneView() const { return viewId_ > 0 && viewId_ < realtime::kViewsPerActor; }
    // "" when the owner is not in the room.
    std::string OwnerNickName() const;

    // A handler of a remote call by name, its argument types given: RegisterRpc<int>("Won", this, ...). Calls whose
    // arguments differ in count or type from Args are dropped and logged. One handler a name; it ends with the owner,
    // if one is given.
    template <class... Args>
    void RegisterRpc(std::string method, const Tracked* owner,
                     std::type_identity_t<std::function<void(Args..., const realtime::RpcInfo&)>> call) {
        rpcs_[std::move(method)] = {Ref<const Tracked>(owner), owner != nullptr,
                                    [call = std::move(call)](const realtime::RpcInfo& info) {
                                        return Unpack<Args...>(info, call, std::index_sequence_for<Args...>{});
                                    }};
    }

    // The targets All and AllBuffered run on this client at once, as well as on the others when it arrives.
    // Arguments: int, float, bool or std::string.
    template <class... Args>
    void Rpc(std::string_view method, realtime::RpcTarget target, Args... args) {
        SendRpc(method, target, realtime::Value::List{realtime::Value(args)...});
    }
    void SendRpc(std::string_view method, realtime::RpcTarget target, realtime::Value::List arguments);

    // Runs the handler; false when there is none or the arguments do not fit.
    bool Receive(const realtime::RpcInfo& info);

    // The observed components, each writing (owner) or reading its part.
    std::vector<realtime::Value::List> WriteState();
    // False, and nothing is read, when the count of parts differs from the count of observed components.
    bool ReadState(const std::vector<realtime::Value::List>& state, const SerializeInfo& info);

    // The realtime layer's: sets the id and owner of a networked object before it comes to life.
    void AssignNetworked(int viewId, int ownerActor);

private:
    template <class T>
    static std::optional<T> As(const realtime::Value& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value.AsBool();
        } else if constexpr (std::is_same_v<T, float>) {
            return value.AsFloat();
        } else if constexpr (std::is_same_v<T, std::string>) {
            const std::string* text = value.AsText();
            return text ? std::optional<std::string>(*text) : std::nullopt;
        } else {
            static_assert(std::is_same_v<T, int> || std::is_same_v<T, std::int32_t>);
            return value.AsInt();
        }
    }

    template <class... Args, class Call, std::size_t... I>
    static bool Unpack(const realtime::RpcInfo& info, const Call& call, std::index_sequence<I...>) {
        if (info.arguments.size() != sizeof...(Args)) return false;
        std::tuple<std::optional<std::decay_t<Args>>...> values{As<std::decay_t<Args>>(info.arguments[I])...};
        if (!(std::get<I>(values).has_value() && ...)) return false;
        call(std::move(*std::get<I>(values))..., info);
        return true;
    }

    struct Handler {
        Ref<const Tracked> owner;
        bool owned = false;
        std::function<bool(const realtime::RpcInfo&)> call;
    };

    void OnCreate() override;
    void OnDestroy() override;

    friend class Realtime;

    int viewId_ = 0;
    int ownerActor_ = 0;
    double nextSend_ = -1;
    // The owner's last key state, its number, and when the next is due; a copy's last key state received.
    std::vector<realtime::Value::List> keySent_;
    int keySentNumber_ = 0;
    double nextKey_ = -1;
    std::vector<realtime::Value::List> keyReceived_;
    int keyReceivedNumber_ = 0;
    std::map<std::string, Handler, std::less<>> rpcs_;
};

}  // namespace dravelin
