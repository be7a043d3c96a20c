/*
 * Plays both ends of a RelayCore in memory. The core calls the Send with a reliable flag and
 * Close, which record what each connection receives; the tests call the Send without the flag,
 * which encodes a message and feeds it to the core. A connection goes through Open, Hello and then
 * a room, and Admit and Room do these steps in one call. The free functions at the end build the
 * messages that the tests send.
 */
#include "core_rig.h"

#include <gtest/gtest.h>

#include "net/realtime/key_proof.h"

namespace dravelin::test {

using realtime::Message;
using realtime::MessageKind;
using realtime::Value;

RelayOptions CoreRig::Options(RelayLimits limits) {
    RelayOptions options;
    options.sharedKey = kRelayKey;
    options.prefabFolders = {"Cars/", "Traffic/"};
    options.scenes = {"HighwaySunny", "HighwayNight"};
    options.limits = limits;
    return options;
}

// The core is declared after the maps that Send and Close fill, so they exist before it is built
// and outlive it.
CoreRig::CoreRig(RelayLimits limits) : core(Options(limits), *this) {}

void CoreRig::Send(Id to, const Message& message, bool reliable) {
    // The two lists grow together here and are emptied together in Take, so the last flag belongs
    // to the last message.
    inbox[to].push_back(message);
    reliability[to].push_back(reliable);
    // Noted on arrival, because Room empties the inboxes afterwards and ActorOf must still find
    // the number.
    if (message.kind == MessageKind::RoomJoined) actors[to] = *message.fields[5].AsInt();
}

CoreRig::Id CoreRig::Open() {
    const Id id = next_++;
    core.Opened(id, now);
    return id;
}

void CoreRig::Hello(Id id, const std::string& key, int version) {
    const std::vector<Message> challenges = Of(id, MessageKind::Challenge);
    // The nonce refers into the named list above; taken from a temporary, it would dangle. Without
    // a challenge in the inbox, as after a Take, at() throws.
    const std::string& nonce = *challenges.at(0).fields[0].AsText();
    const realtime::Proof proof =
        realtime::ProveKey(key, {reinterpret_cast<const std::uint8_t*>(nonce.data()), nonce.size()});
    Send(id, {MessageKind::Hello,
              {Value(version), Value("Ayla"),
               Value(std::string(reinterpret_cast<const char*>(proof.data()), proof.size()))}});
}

CoreRig::Id CoreRig::Admit(const std::string& nickName) {
    const Id id = Open();
    Hello(id, kRelayKey);
    // Checked before Take throws the welcome away. Hello and the nickname use up two messages of
    // the connection's rate limit.
    EXPECT_EQ(Count(id, MessageKind::Welcome), 1);
    Send(id, {MessageKind::SetNickName, {Value(nickName)}});
    Take(id);
    return id;
}

void CoreRig::Send(Id from, const Message& message) {
    // Going through bytes makes the core decode the message as it would one from a socket.
    SendBytes(from, realtime::EncodeMessage(message));
}

void CoreRig::SendBytes(Id from, const std::vector<std::uint8_t>& bytes) {
    core.Received(from, bytes, now);
}

std::vector<Message> CoreRig::Take(Id id) {
    std::vector<Message> taken = std::move(inbox[id]);
    // A vector that was moved from has no promised content, so it is cleared to be surely empty.
    inbox[id].clear();
    reliability[id].clear();
    return taken;
}

std::vector<Message> CoreRig::Of(Id id, MessageKind kind) const {
    std::vector<Message> found;
    if (const auto messages = inbox.find(id); messages != inbox.end())
        for (const Message& message : messages->second)
            if (message.kind == kind) found.push_back(message);
    return found;
}

void CoreRig::Room(const std::string& name, const std::vector<Id>& players, int maxPlayers) {
    Send(players.at(0), CreateRoom(name, maxPlayers));
    for (std::size_t i = 1; i < players.size(); ++i) Send(players[i], {MessageKind::JoinRoom, {Value(name)}});
    // Inboxes are emptied after everyone has joined, so what later arrivals caused in the earlier
    // inboxes goes too.
    for (const Id player : players) {
        EXPECT_EQ(Count(player, MessageKind::RoomJoined), 1) << name;
        Take(player);
    }
}

Message CreateRoom(const std::string& name, int maxPlayers, realtime::Properties properties) {
    return {MessageKind::CreateRoom,
            {Value(name), Value(maxPlayers), Value(true), Value(true), Value(true),
             Value(realtime::PropertiesToList(properties)), Value(Value::List{Value("scene")})}};
}

Message Spawn(int viewId, const std::string& prefab, Value::List state) {
    return {MessageKind::Instantiate,
            {Value(viewId), Value(prefab), Value(0.0f), Value(0.0f), Value(0.0f), Value(0.0f), Value(0.0f), Value(0.0f),
             Value(1.0f), Value(0), Value(Value::List{Value(std::move(state))})}};
}

Message State(int viewId, Value::List values) {
    // State(1001, {1.0f}) becomes the entry [1001, 0, [[1.0]]]: the view, key 0, and a list of
    // parts with one part of one value.
    return Parts(viewId, 0, {Value(std::move(values))});
}

Message Parts(int viewId, int key, Value::List parts) {
    return {MessageKind::ObjectState,
            {Value(Value::List{Value(Value::List{Value(viewId), Value(key), Value(std::move(parts))})})}};
}

Message Call(int viewId, const std::string& method, realtime::RpcTarget target, Value::List args) {
    // The cast does not check the range, so a test can send a target that the enum does not have.
    return {MessageKind::Rpc,
            {Value(viewId), Value(method), Value(static_cast<std::int32_t>(target)), Value(std::move(args))}};
}

}  // namespace dravelin::test
