#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "net/realtime/message.h"
#include "net/realtime/room.h"
#include "server/relay/relay_core.h"

namespace dravelin::test {

inline constexpr const char* kRelayKey = "a key that the players share";

// A relay without sockets: connections are numbers, and what it sends is kept by connection.
class CoreRig : public RelayCore::Outbox {
public:
    using Id = RelayCore::ConnectionId;

    explicit CoreRig(RelayLimits limits = {});

    static RelayOptions Options(RelayLimits limits);

    void Send(Id to, const realtime::Message& message, bool reliable) override;
    void Close(Id connection) override { closed.insert(connection); }

    // Opened, proved the key and was welcomed.
    Id Admit(const std::string& nickName = "Ayla");
    Id Open();
    void Hello(Id id, const std::string& key, int version = 1);
    void Send(Id from, const realtime::Message& message);
    void SendBytes(Id from, const std::vector<std::uint8_t>& bytes);
    void Advance(double seconds) { now += seconds; }

    // What the connection got since the last call, and then nothing more.
    std::vector<realtime::Message> Take(Id id);
    // Those of one kind among what the connection got since the last Take.
    std::vector<realtime::Message> Of(Id id, realtime::MessageKind kind) const;
    int Count(Id id, realtime::MessageKind kind) const { return static_cast<int>(Of(id, kind).size()); }

    // A room of that name made by the first, joined by the others; their inboxes emptied.
    void Room(const std::string& name, const std::vector<Id>& players, int maxPlayers = 2);
    // The actor number that the connection was given on entering its room.
    int ActorOf(Id id) const { return actors.at(id); }

    std::map<Id, std::vector<realtime::Message>> inbox;
    std::map<Id, std::vector<bool>> reliability;
    std::set<Id> closed;
    std::map<Id, int> actors;
    double now = 100;
    RelayCore core;

private:
    Id next_ = 1;
};

realtime::Message CreateRoom(const std::string& name, int maxPlayers = 2, realtime::Properties properties = {});
realtime::Message Spawn(int viewId, const std::string& prefab, realtime::Value::List state = {});
// The whole state of one object with a single observed part; and a state with the parts and key given.
realtime::Message State(int viewId, realtime::Value::List values);
realtime::Message Parts(int viewId, int key, realtime::Value::List parts);
realtime::Message Call(int viewId, const std::string& method, realtime::RpcTarget target, realtime::Value::List args);

}  // namespace dravelin::test
