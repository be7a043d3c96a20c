/*
 * Decides who may enter the relay and what a client may do in the lobby and the rooms, with no
 * network code of its own: bytes come in through Received, and messages go out through the Outbox.
 * A message passes the rate limit, is decoded, and then reaches Hello for a client that is not
 * admitted, or Handle for one that is. Connections name their room and rooms list their
 * connections by actor number; Enter and LeaveRoom must keep the two in step. Time comes only from
 * the caller, as now.
 */
#include "server/relay/relay_core.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "net/realtime/client.h"
#include "net/realtime/enet_library.h"
#include "net/realtime/key_proof.h"
#include "net/realtime/room.h"

namespace dravelin {
namespace {

using realtime::DisconnectCause;
using realtime::ErrorCode;
using realtime::Message;
using realtime::MessageKind;
using realtime::Properties;
using realtime::RpcTarget;
using realtime::Value;

constexpr std::size_t kMaxNameBytes = 64;
// In bytes, not characters: of letters that take two bytes each, a nickname may have 16.
constexpr std::size_t kMaxNickNameBytes = 32;
constexpr std::size_t kMaxMethodBytes = 64;
constexpr std::size_t kMaxPropertyKeys = 32;
constexpr std::size_t kMaxKeyBytes = 32;
// Where a kept announcement holds the latest whole state and its key; the first state is key 1.
constexpr std::size_t kStateField = 11;
// Follows from how Instantiate builds the announcement: the owner at 0, the eleven fields of the
// request at 1 to 11, then the key at 12. A field added to the request shifts these numbers.
constexpr std::size_t kKeyField = 12;
// The state in an Instantiate request counts as whole state 1, so its owner may send changes
// marked -1 right away.
constexpr std::int32_t kFirstKey = 1;
// A list message stays this far below the largest message.
constexpr std::size_t kRoomListBytes = realtime::kMaxMessageBytes / 2;
// On the wire, so that a room's whole state fits in one message of the largest size.
constexpr std::size_t kMaxPlayerPropertyBytes = 512;
constexpr std::size_t kMaxRoomPropertyBytes = 1024;
// A client that has more than twice the allowed rate dropped within this window is sent away.
constexpr double kFloodSeconds = 2;

// Printable text without control characters; the length in bytes within the bound.
bool IsCleanText(const std::string& text, std::size_t maxBytes) {
    if (text.size() > maxBytes) return false;
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

bool HasCleanKeys(const Properties& properties) {
    if (properties.size() > kMaxPropertyKeys) return false;
    return std::all_of(properties.begin(), properties.end(),
                       [](const auto& entry) { return IsCleanText(entry.first, kMaxKeyBytes); });
}

// A path must go on past the folder's name, so the folder alone is refused. Two dots in a row are
// refused anywhere, even within a name such as "a..b".
bool IsAllowedPath(const std::vector<std::string>& folders, const std::string& path) {
    if (path.find("..") != std::string::npos || !IsCleanText(path, realtime::kMaxTextBytes)) return false;
    return std::any_of(folders.begin(), folders.end(), [&](const std::string& folder) {
        return !folder.empty() && path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0;
    });
}

Value Props(const Properties& properties) {
    return Value(realtime::PropertiesToList(properties));
}

// Measured by encoding a whole message, so the bound covers the overhead of the encoding as well.
// The setters pass the merged set rather than the changes, or small changes could add up past the
// bound.
bool FitsIn(const Properties& properties, std::size_t maxBytes) {
    return HasCleanKeys(properties) &&
           realtime::EncodeMessage({MessageKind::RoomProps, {Props(properties)}}).size() <= maxBytes;
}

// The state of one transport connection. room and actor are set together by Enter and cleared
// together by LeaveRoom; actor 0 means none, as the numbers in a room start at 1.
struct Connection {
    realtime::Nonce nonce{};
    double openedAt = 0;
    bool admitted = false;
    std::string nickName;
    Properties properties;
    bool inLobby = false;
    std::string room;  // Empty: in none.
    int actor = 0;
    double tokens = 0;
    double refilledAt = 0;
    double floodWindowStart = 0;
    int droppedInWindow = 0;
};

struct Object {
    int owner = 0;
    Message spawn;  // As the others are told of it, with the latest state.
};

struct BufferedCall {
    int sender = 0;
    int viewId = 0;
    Message call;
};

// A room lives as long as it has actors: CreateRoom fills it and enters its maker at once, and
// LeaveRoom erases it with the last one. nextActor only grows, so a number is not given twice in
// one room, and the lowest number in actors belongs to the player who has been there longest.
struct Room {
    std::string name;
    int maxPlayers = 2;
    bool isOpen = true;
    bool isVisible = true;
    bool cleanupOnLeave = true;
    Properties properties;
    std::vector<std::string> lobbyKeys;
    int master = 0;
    int nextActor = 1;
    std::map<int, RelayCore::ConnectionId> actors;
    std::map<int, Object> objects;
    std::vector<BufferedCall> buffered;
    std::string scene;

    bool Listed() const { return isOpen && isVisible; }
    bool HasRoom() const { return static_cast<int>(actors.size()) < maxPlayers; }
};

}  // namespace

struct RelayCore::Impl {
    Impl(RelayOptions o, Outbox& out) : options(std::move(o)), outbox(out) {}

    RelayOptions options;
    Outbox& outbox;
    std::map<ConnectionId, Connection> connections;
    std::map<std::string, Room> rooms;
    int admittedCount = 0;
    int serial = 0;

    void Send(ConnectionId to, const Message& message, bool reliable = true) { outbox.Send(to, message, reliable); }

    void SendToRoom(const Room& room, const Message& message, int except = 0, bool reliable = true) {
        for (const auto& [actor, connection] : room.actors)
            if (actor != except) Send(connection, message, reliable);
    }

    void Refuse(ConnectionId id, DisconnectCause cause) {
        // Sent before Drop, because the transport delivers queued messages before it ends the
        // connection, and after Drop the id leads nowhere.
        Send(id, {MessageKind::Refused, {Value(static_cast<std::int32_t>(cause))}});
        Drop(id);
    }

    // Forgets the connection at once and asks the transport to end it.
    void Drop(ConnectionId id) {
        Forget(id);
        outbox.Close(id);
    }

    void Forget(ConnectionId id) {
        const auto found = connections.find(id);
        if (found == connections.end()) return;
        // Must come before the erase: Enter looks up the actors of a room with connections.at,
        // which would throw for one whose connection is already gone.
        LeaveRoom(found->second);
        if (found->second.admitted) --admittedCount;
        connections.erase(found);
    }

    // Rate: a bucket of messages that fills at the allowed rate.
    bool TakeToken(ConnectionId id, Connection& connection, double now) {
        const RelayLimits& limits = options.limits;
        // With the defaults a full bucket holds 800, and each 2.5 ms adds one. Messages handled in
        // the same poll share one now, so only the first of them refills it.
        connection.tokens =
            std::min(limits.messageBurst, connection.tokens + (now - connection.refilledAt) * limits.messagesPerSecond);
        connection.refilledAt = now;
        if (connection.tokens >= 1) {
            connection.tokens -= 1;
            return true;
        }
        if (now - connection.floodWindowStart > kFloodSeconds) {
            connection.floodWindowStart = now;
            connection.droppedInWindow = 0;
        }
        // With the defaults that is 2 * 400 * 2 = 1600 drops, so the 1601st within a window ends
        // the connection. Drop destroys connection, so nothing may use it after this.
        if (++connection.droppedInWindow > 2 * limits.messagesPerSecond * kFloodSeconds) {
            Log::Warning("Relay: a client kept sending too fast and was sent away");
            Drop(id);
        }
        return false;
    }

    void Received(ConnectionId id, std::span<const std::uint8_t> bytes, double now) {
        const auto found = connections.find(id);
        if (found == connections.end()) return;
        Connection& connection = found->second;
        // The rate is checked first, so oversized messages cost a token as well. When TakeToken
        // returns false the connection may be gone; returning at once keeps the reference from
        // being used.
        if (!TakeToken(id, connection, now) || bytes.size() > realtime::kMaxClientMessageBytes) return;
        // Hello and Handle read fields by position and type without testing them, and so depend on
        // DecodeMessage to refuse a message that does not have the shape of its kind.
        const std::optional<Message> message = realtime::DecodeMessage(bytes);
        if (!message) return;
        if (!connection.admitted) {
            if (message->kind == MessageKind::Hello)
                Hello(id, connection, *message);
            else
                Drop(id);
            return;
        }
        Handle(id, connection, *message);
    }

    // The fields are the protocol version, the nickname and the proof, which is checked against
    // this connection's own nonce, the one sent in its challenge. The key is tested before the
    // head count, so only a client that proved it learns that the relay is full. A nickname that
    // is not acceptable becomes empty instead of a reason to refuse.
    void Hello(ConnectionId id, Connection& connection, const Message& hello) {
        const std::string& proof = *hello.fields[2].AsText();
        const bool proved = realtime::ProofMatches(options.sharedKey, connection.nonce,
                                                   {reinterpret_cast<const std::uint8_t*>(proof.data()), proof.size()});
        if (*hello.fields[0].AsInt() != realtime::kProtocolVersion || !proved) {
            Log::Warning("Relay: a client that did not prove the key was refused");
            Refuse(id, DisconnectCause::Refused);
            return;
        }
        if (admittedCount >= options.limits.maxClients) {
            Refuse(id, DisconnectCause::ServerFull);
            return;
        }
        const std::string& nickName = *hello.fields[1].AsText();
        connection.nickName = IsCleanText(nickName, kMaxNickNameBytes) ? nickName : "";
        connection.admitted = true;
        ++admittedCount;
        Send(id, {MessageKind::Welcome, {Value(admittedCount)}});
    }

    void Failed(ConnectionId id, MessageKind operation, ErrorCode code) {
        Send(id, {MessageKind::RoomFailed,
                  {Value(static_cast<std::int32_t>(operation)), Value(static_cast<std::int32_t>(code))}});
    }

    // Null when the connection is in no room. The pointer goes stale when LeaveRoom removes the
    // last actor, so it must not be used after that.
    Room* RoomOf(const Connection& connection) {
        if (connection.room.empty()) return nullptr;
        const auto found = rooms.find(connection.room);
        return found == rooms.end() ? nullptr : &found->second;
    }

    // The sender's identity comes from connection, not from the message, so a client cannot act
    // for another. room is null for a client in none, and isMaster is then false. The kinds that
    // create or join a room answer a refusal with RoomFailed; the others drop it without a word.
    void Handle(ConnectionId id, Connection& connection, const Message& message) {
        const std::vector<Value>& f = message.fields;
        Room* room = RoomOf(connection);
        const bool isMaster = room && room->master == connection.actor;
        switch (message.kind) {
            case MessageKind::JoinLobby:
                if (room) break;
                connection.inLobby = true;
                Send(id, {MessageKind::LobbyJoined, {Value(admittedCount)}});
                SendFullList(id);
                break;
            case MessageKind::LeaveLobby:
                if (!connection.inLobby) break;
                connection.inLobby = false;
                Send(id, {MessageKind::LobbyLeft, {}});
                break;
            case MessageKind::CreateRoom:
                CreateRoom(id, connection, f);
                break;
            case MessageKind::JoinRoom: {
                if (room) return Failed(id, message.kind, ErrorCode::InvalidOperation);
                // A hidden room can still be joined by its name; only the random choice below
                // looks at isVisible.
                const auto found = rooms.find(*f[0].AsText());
                if (found == rooms.end()) return Failed(id, message.kind, ErrorCode::NoRoomFound);
                if (!found->second.isOpen) return Failed(id, message.kind, ErrorCode::RoomClosed);
                if (!found->second.HasRoom()) return Failed(id, message.kind, ErrorCode::RoomFull);
                Enter(id, connection, found->second);
                break;
            }
            case MessageKind::JoinRandomRoom: {
                if (room) return Failed(id, message.kind, ErrorCode::InvalidOperation);
                // Takes the first fit in the order of names, so rooms fill up one after another
                // instead of evenly.
                for (auto& [name, candidate] : rooms)
                    if (candidate.Listed() && candidate.HasRoom()) return Enter(id, connection, candidate);
                Failed(id, message.kind, ErrorCode::NoRoomFound);
                break;
            }
            case MessageKind::LeaveRoom:
                if (!room) break;
                LeaveRoom(connection);
                Send(id, {MessageKind::RoomLeft, {Value(false)}});
                break;
            case MessageKind::SetNickName: {
                const std::string& nickName = *f[0].AsText();
                if (!IsCleanText(nickName, kMaxNickNameBytes)) break;
                connection.nickName = nickName;
                if (room) SendToRoom(*room, {MessageKind::NickNameChanged, {Value(connection.actor), Value(nickName)}});
                break;
            }
            case MessageKind::SetPlayerProps: {
                const Properties changes = *realtime::PropertiesFromList(*f[0].AsList());
                // Merged in a copy, so a change that would pass the bound leaves the old
                // properties whole. Only the changes travel to the room, the sender included.
                Properties merged = connection.properties;
                realtime::MergeProperties(merged, changes);
                if (!FitsIn(merged, kMaxPlayerPropertyBytes)) break;
                connection.properties = std::move(merged);
                if (room) SendToRoom(*room, {MessageKind::PlayerProps, {Value(connection.actor), Props(changes)}});
                break;
            }
            case MessageKind::SetRoomProps: {
                if (!isMaster) break;
                const Properties changes = *realtime::PropertiesFromList(*f[0].AsList());
                Properties merged = room->properties;
                realtime::MergeProperties(merged, changes);
                if (!FitsIn(merged, kMaxRoomPropertyBytes)) break;
                room->properties = std::move(merged);
                SendToRoom(*room, {MessageKind::RoomProps, {Props(changes)}});
                TellLobby(*room, false);
                break;
            }
            case MessageKind::SetRoomFlags:
                if (!isMaster) break;
                room->isOpen = *f[0].AsBool();
                room->isVisible = *f[1].AsBool();
                SendToRoom(*room, {MessageKind::RoomFlags, {Value(room->isOpen), Value(room->isVisible)}});
                TellLobby(*room, false);
                break;
            case MessageKind::KickPlayer: {
                if (!isMaster) break;
                const int actor = *f[0].AsInt();
                const auto target = room->actors.find(actor);
                if (actor == connection.actor || target == room->actors.end()) break;
                // Copied out, because LeaveRoom erases the entry that target points to. The room
                // itself survives, as the master is still in it.
                const ConnectionId kicked = target->second;
                LeaveRoom(connections.at(kicked));
                Send(kicked, {MessageKind::RoomLeft, {Value(true)}});
                break;
            }
            case MessageKind::LoadScene: {
                const std::string& scene = *f[0].AsText();
                if (!isMaster || std::find(options.scenes.begin(), options.scenes.end(), scene) == options.scenes.end())
                    break;
                room->scene = scene;
                // The master is left out; Enter sends the scene kept here to players who come
                // later.
                SendToRoom(*room, {MessageKind::SceneLoad, {Value(scene)}}, connection.actor);
                break;
            }
            case MessageKind::Instantiate:
                Instantiate(connection, room, f);
                break;
            case MessageKind::DestroyObject: {
                if (!room) break;
                const int viewId = *f[0].AsInt();
                const auto object = room->objects.find(viewId);
                if (object == room->objects.end() || object->second.owner != connection.actor) break;
                room->objects.erase(object);
                // A kept call for a view that is gone would reach late comers without its object.
                std::erase_if(room->buffered, [&](const BufferedCall& call) { return call.viewId == viewId; });
                SendToRoom(*room, {MessageKind::Despawn, {Value(viewId)}}, connection.actor);
                break;
            }
            case MessageKind::Rpc:
                Rpc(connection, room, f);
                break;
            case MessageKind::ObjectState: {
                if (!room) break;
                Value::List keys;
                Value::List others;
                for (const Value& entry : *f[0].AsList()) {
                    // States with a positive key go reliably, since later changes build on them
                    // and mean little to a player who missed one; the rest may be lost on the way.
                    // A refused entry does not hold back the others of its message.
                    if (!TakeState(connection, *room, *entry.AsList())) continue;
                    (*entry.AsList()->at(1).AsInt() > 0 ? keys : others).push_back(entry);
                }
                for (auto* passed : {&keys, &others}) {
                    if (passed->empty()) continue;
                    SendToRoom(*room, {MessageKind::StateUpdate, {Value(connection.actor), Value(std::move(*passed))}},
                               connection.actor, passed == &keys);
                }
                break;
            }
            default:
                break;  // Hello again, or a kind that only the relay sends.
        }
    }

    // Only the owner's, with a part for each of the object's. A whole state is kept for late comers, with its key;
    // changes pass only against the key that is kept, and only in the shape of its state.
    bool TakeState(const Connection& connection, Room& room, const Value::List& entry) {
        // An entry is the view id, the key and the parts. With key 5 kept, changes marked -5 pass
        // and those marked -4 are dropped, as they build on an older state than late comers are
        // given; once whole state 6 is kept, -5 no longer passes either.
        const auto object = room.objects.find(*entry[0].AsInt());
        if (object == room.objects.end() || object->second.owner != connection.actor) return false;
        std::vector<Value>& kept = object->second.spawn.fields;
        const Value::List& whole = *kept[kStateField].AsList();
        const int key = *entry[1].AsInt();
        const Value::List& parts = *entry[2].AsList();
        if (parts.size() != whole.size()) return false;
        if (key >= 0) {
            for (const Value& part : parts)
                if (!part.AsList() || std::any_of(part.AsList()->begin(), part.AsList()->end(),
                                                  [](const Value& value) { return value.IsNone(); }))
                    return false;
            // The announcement that late comers get must stay one message that they can read.
            Message announced = object->second.spawn;
            announced.fields[kStateField] = entry[2];
            announced.fields[kKeyField] = Value(key);
            if (realtime::EncodeMessage(announced).size() > realtime::kMaxMessageBytes) return false;
            // Built in a copy, so a state that is too large leaves the kept one as it was. whole
            // refers into the old announcement and must not be read after this assignment.
            object->second.spawn = std::move(announced);
            return true;
        }
        if (-key != *kept[kKeyField].AsInt()) return false;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i].AsList() && parts[i].AsList()->size() != whole[i].AsList()->size()) return false;
        return true;
    }

    void CreateRoom(ConnectionId id, Connection& connection, const std::vector<Value>& f) {
        const RelayLimits& limits = options.limits;
        std::string name = *f[0].AsText();
        // Gives Room 1, Room 2 and so on. The serial grows even if the request is then refused, so
        // numbers may be skipped.
        if (name.empty()) name = "Room " + std::to_string(++serial);
        const int maxPlayers = *f[1].AsInt();
        const Properties properties = *realtime::PropertiesFromList(*f[5].AsList());
        std::vector<std::string> lobbyKeys;
        for (const Value& key : *f[6].AsList())
            if (const std::string* text = key.AsText()) lobbyKeys.push_back(*text);
        // The checks come before rooms[name] makes the room: only LeaveRoom removes one, so a room
        // made and then refused would stay with nobody in it and count against maxRooms.
        if (RoomOf(connection) || !IsCleanText(name, kMaxNameBytes) || maxPlayers < 1 ||
            maxPlayers > limits.maxPlayersPerRoom || !FitsIn(properties, kMaxRoomPropertyBytes) ||
            lobbyKeys.size() > kMaxPropertyKeys)
            return Failed(id, MessageKind::CreateRoom, ErrorCode::InvalidOperation);
        if (rooms.count(name)) return Failed(id, MessageKind::CreateRoom, ErrorCode::NameTaken);
        if (static_cast<int>(rooms.size()) >= limits.maxRooms)
            return Failed(id, MessageKind::CreateRoom, ErrorCode::TooManyRooms);
        Room& room = rooms[name];
        room.name = name;
        room.maxPlayers = maxPlayers;
        room.isVisible = *f[2].AsBool();
        room.isOpen = *f[3].AsBool();
        room.cleanupOnLeave = *f[4].AsBool();
        room.properties = properties;
        std::erase_if(room.properties, [](const auto& entry) { return entry.second.IsNone(); });
        room.lobbyKeys = std::move(lobbyKeys);
        Enter(id, connection, room);
    }

    // Does not check for a free place; that is up to the callers. The first to enter gets number 1
    // and is master, the second gets 2; if the first leaves, 2 becomes master and the next to come
    // is 3.
    void Enter(ConnectionId id, Connection& connection, Room& room) {
        connection.inLobby = false;
        connection.room = room.name;
        connection.actor = room.nextActor++;
        room.actors[connection.actor] = id;
        if (room.master == 0) room.master = connection.actor;

        Value::List players;
        for (const auto& [actor, other] : room.actors) {
            const Connection& player = connections.at(other);
            players.emplace_back(Value::List{Value(actor), Value(player.nickName), Props(player.properties)});
        }
        Send(id, {MessageKind::RoomJoined,
                  {Value(room.name), Value(room.maxPlayers), Value(room.isOpen), Value(room.isVisible),
                   Value(room.master), Value(connection.actor), Props(room.properties), Value(std::move(players))}});
        SendToRoom(room,
                   {MessageKind::PlayerEntered,
                    {Value(connection.actor), Value(connection.nickName), Props(connection.properties)}},
                   connection.actor);
        // What came before: the scene, the objects at their latest state, then the kept calls, in the order sent.
        if (!room.scene.empty()) Send(id, {MessageKind::SceneLoad, {Value(room.scene)}});
        for (const auto& [viewId, object] : room.objects) Send(id, object.spawn);
        for (const BufferedCall& call : room.buffered) Send(id, call.call);
        TellLobby(room, false);
    }

    // Tells those who stay, not the one who leaves: RoomLeft is up to the caller, and a lost
    // connection gets none. For a connection in no room it changes nothing.
    void LeaveRoom(Connection& connection) {
        Room* room = RoomOf(connection);
        connection.room.clear();
        const int actor = connection.actor;
        connection.actor = 0;
        if (!room) return;
        room->actors.erase(actor);
        if (room->actors.empty()) {
            // The lobby is told before the erase, while the entry can still be read from the room.
            TellLobby(*room, true);
            rooms.erase(room->name);
            return;
        }
        // A player's objects and kept calls go with them; a scene view stays with the room.
        if (room->cleanupOnLeave) {
            // No Despawn is sent for these; PlayerLeft below is the only sign that the others get.
            // Without the cleanup the objects stay with an owner who is gone, so nobody can change
            // or destroy them until the room ends.
            std::erase_if(room->objects, [&](const auto& entry) { return entry.second.owner == actor; });
            std::erase_if(room->buffered, [&](const BufferedCall& call) {
                return call.sender == actor || realtime::OwnerOfViewId(call.viewId) == actor;
            });
        }
        SendToRoom(*room, {MessageKind::PlayerLeft, {Value(actor)}});
        if (room->master == actor) {
            // actors is ordered by number, so the player who entered earliest becomes master.
            room->master = room->actors.begin()->first;
            SendToRoom(*room, {MessageKind::MasterChanged, {Value(room->master)}});
        }
        TellLobby(*room, false);
    }

    // The view id must lie in the sender's own range: with 1000 views per actor, say, actor 2 may
    // use 2001 but not 2000, whose serial is 0. The id must also be free, and a player who owns
    // 200 objects, the default limit, gets no more.
    void Instantiate(Connection& connection, Room* room, const std::vector<Value>& f) {
        if (!room) return;
        const int viewId = *f[0].AsInt();
        const std::string& prefab = *f[1].AsText();
        const int serialOfView = viewId - connection.actor * realtime::kViewsPerActor;
        const auto owned = std::count_if(room->objects.begin(), room->objects.end(),
                                         [&](const auto& entry) { return entry.second.owner == connection.actor; });
        if (realtime::OwnerOfViewId(viewId) != connection.actor || serialOfView < 1 || room->objects.count(viewId) ||
            !IsAllowedPath(options.prefabFolders, prefab) || owned >= options.limits.maxObjectsPerPlayer) {
            Log::Warning("Relay: an object that its sender may not make was dropped");
            return;
        }
        Message spawn{MessageKind::Spawn, {Value(connection.actor)}};
        spawn.fields.insert(spawn.fields.end(), f.begin(), f.end());
        spawn.fields.emplace_back(kFirstKey);
        room->objects[viewId] = {connection.actor, spawn};
        SendToRoom(*room, spawn, connection.actor);
    }

    // A call may go to an object that exists or to a scene view, which has a low id and needs no
    // entry in objects. The relay puts in the sender's number itself and passes the call on only
    // to other players, whatever the target.
    void Rpc(Connection& connection, Room* room, const std::vector<Value>& f) {
        if (!room) return;
        const int viewId = *f[0].AsInt();
        const std::string& method = *f[1].AsText();
        const int target = *f[2].AsInt();
        const bool sceneView = viewId > 0 && viewId < realtime::kViewsPerActor;
        if ((!sceneView && !room->objects.count(viewId)) || method.empty() || !IsCleanText(method, kMaxMethodBytes) ||
            target < 0 || target > static_cast<int>(RpcTarget::OthersBuffered))
            return;
        const Message call{MessageKind::RpcCall, {Value(connection.actor), f[0], f[1], f[3]}};
        const auto rpcTarget = static_cast<RpcTarget>(target);
        if (rpcTarget == RpcTarget::MasterClient) {
            if (room->master != connection.actor) Send(room->actors.at(room->master), call);
            return;
        }
        if (realtime::IsBuffered(rpcTarget)) {
            if (static_cast<int>(room->buffered.size()) < options.limits.maxBufferedCalls)
                room->buffered.push_back({connection.actor, viewId, call});
            else
                Log::Warning("Relay: a room keeps as many calls as it may; a call was passed on but not kept");
        }
        SendToRoom(*room, call, connection.actor);
    }

    // Shows only the properties that the maker named in lobbyKeys. The removed field is also true
    // for a room that is closed or hidden, so changing those flags takes it off the players'
    // lists.
    Value ListEntry(const Room& room, bool removed) const {
        Properties listed;
        for (const std::string& key : room.lobbyKeys)
            if (const auto found = room.properties.find(key); found != room.properties.end()) listed.insert(*found);
        return Value(Value::List{Value(room.name), Value(static_cast<std::int32_t>(room.actors.size())),
                                 Value(room.maxPlayers), Value(room.isOpen), Value(room.isVisible),
                                 Value(removed || !room.Listed()), Props(listed)});
    }

    void TellLobby(const Room& room, bool removed) {
        const Message update{MessageKind::RoomList, {Value(Value::List{ListEntry(room, removed)})}};
        for (const auto& [id, connection] : connections)
            if (connection.inLobby) Send(id, update);
    }

    // In parts that each fit in a message.
    void SendFullList(ConnectionId id) {
        Value::List entries;
        std::size_t bytes = 0;
        for (const auto& [name, room] : rooms) {
            if (!room.Listed()) continue;
            Value entry = ListEntry(room, false);
            const std::size_t size = realtime::EncodeMessage({MessageKind::RoomList, {entry}}).size();
            if (!entries.empty() && (bytes + size > kRoomListBytes || entries.size() == realtime::kMaxListValues)) {
                Send(id, {MessageKind::RoomList, {Value(std::move(entries))}});
                entries.clear();
                bytes = 0;
            }
            entries.push_back(std::move(entry));
            bytes += size;
        }
        // Sent even when empty, so a player who joins the lobby gets a list when there are no
        // rooms too.
        Send(id, {MessageKind::RoomList, {Value(std::move(entries))}});
    }
};

RelayCore::RelayCore(RelayOptions options, Outbox& outbox)
    : impl_(std::make_unique<Impl>(std::move(options), outbox)) {}

RelayCore::~RelayCore() = default;

void RelayCore::Opened(ConnectionId connection, double now) {
    Connection& opened = impl_->connections[connection];
    opened.nonce = realtime::MakeNonce();
    opened.openedAt = now;
    opened.refilledAt = now;
    // The bucket starts full, so a new client may send its whole burst at once.
    opened.tokens = impl_->options.limits.messageBurst;
    impl_->Send(connection,
                {MessageKind::Challenge,
                 {Value(std::string(reinterpret_cast<const char*>(opened.nonce.data()), opened.nonce.size()))}});
}

void RelayCore::Received(ConnectionId connection, std::span<const std::uint8_t> bytes, double now) {
    impl_->Received(connection, bytes, now);
}

void RelayCore::Closed(ConnectionId connection) {
    impl_->Forget(connection);
}

void RelayCore::Tick(double now) {
    // Collected first, since Drop erases from the map that the loop walks. Admitted connections
    // are not timed here.
    std::vector<ConnectionId> late;
    for (const auto& [id, connection] : impl_->connections)
        if (!connection.admitted && now - connection.openedAt > impl_->options.limits.handshakeSeconds)
            late.push_back(id);
    for (const ConnectionId id : late) impl_->Drop(id);
}

int RelayCore::ClientCount() const {
    return impl_->admittedCount;
}

int RelayCore::RoomCount() const {
    return static_cast<int>(impl_->rooms.size());
}

}  // namespace dravelin
