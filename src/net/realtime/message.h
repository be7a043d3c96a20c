#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "net/realtime/value.h"

namespace dravelin::realtime {

// What a message of the realtime wire says. Each kind has a fixed list of field types (see message.cpp); a message
// whose fields differ in type or count is not a message of that kind, and is dropped.
enum class MessageKind : std::uint8_t {
    // Client to relay.
    Hello = 1,       // version, nickname, proof of the shared key over the challenge
    JoinLobby,       //
    LeaveLobby,      //
    CreateRoom,      // name, max players, visible, open, cleanup on leave, properties, lobby keys
    JoinRoom,        // name
    JoinRandomRoom,  //
    LeaveRoom,       //
    SetNickName,     // nickname
    SetPlayerProps,  // properties
    SetRoomProps,    // properties (master only)
    SetRoomFlags,    // open, visible (master only)
    KickPlayer,      // actor number (master only)
    LoadScene,       // scene name (master only)
    Instantiate,     // view id, prefab path, position (3), rotation (4), group, first state
    DestroyObject,   // view id
    Rpc,             // view id, method, target, arguments
    ObjectState,     // [view id, key, state or changes]..., one a tick
    // Relay to client.
    Challenge = 64,   // nonce
    Welcome,          // players on the service
    Refused,          // cause
    LobbyJoined,      // players on the service
    LobbyLeft,        //
    RoomList,         // [name, players, max, open, visible, removed, properties]...
    RoomJoined,       // name, max, open, visible, master, local actor, properties, [actor, nickname, props]...
    RoomFailed,       // operation kind, error code
    RoomLeft,         // kicked
    PlayerEntered,    // actor, nickname, properties
    PlayerLeft,       // actor
    PlayerProps,      // actor, changed properties
    RoomProps,        // changed properties
    RoomFlags,        // open, visible
    MasterChanged,    // actor
    NickNameChanged,  // actor, nickname
    SceneLoad,        // scene name
    Spawn,            // owner actor, view id, prefab path, position (3), rotation (4), group, first state, its key
    Despawn,          // view id
    RpcCall,          // sender actor, view id, method, arguments
    StateUpdate,      // sender actor, [view id, key, state or changes]...
};

struct Message {
    MessageKind kind{};
    std::vector<Value> fields;

    bool operator==(const Message&) const = default;
};

// Bounds that the decoder holds every message to, whoever sent it.
inline constexpr std::size_t kMaxMessageBytes = 4096;
// What a client may send: the relay adds the sender's number to what it passes on, which must still fit.
inline constexpr std::size_t kMaxClientMessageBytes = kMaxMessageBytes - 64;
inline constexpr std::size_t kMaxTextBytes = 256;
inline constexpr std::size_t kMaxListValues = 256;
inline constexpr int kMaxNesting = 4;

// A pure function of the bytes: the message, or none when the bytes are not exactly one well-formed message (too
// long, cut short, trailing bytes, an unknown kind, fields of the wrong type or count, a float that is not finite,
// nesting deeper than a batch of states needs, a list or a text too long). There is one way to write each message: what
// decodes encodes to the same bytes.
std::optional<Message> DecodeMessage(std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> EncodeMessage(const Message& message);

// Properties travel as a list of alternating keys and values. None when a key is not a text, repeats, or a value is
// not a flag, a number or a text (a None is kept: it removes the key).
std::optional<Properties> PropertiesFromList(const Value::List& list);
Value::List PropertiesToList(const Properties& properties);

}  // namespace dravelin::realtime
