/*
 * Runs one connection to a relay over ENet and turns the relay's messages into the client's
 * events. Poll drives it: the socket is read into a queue, the queue is worked off in order, then
 * the gathered object states go out, so events raised by messages come from inside Poll. Requests
 * check the connection state, send a message and at most move to a waiting state; the relay's
 * answer completes the change in Handle. Lost is the single way back to Disconnected, and Connect
 * is refused until it has run.
 */
#include "net/realtime/client.h"

#include <enet/enet.h>

#include <algorithm>
#include <deque>

#include "engine/core/log.h"
#include "net/realtime/enet_library.h"
#include "net/realtime/key_proof.h"
#include "net/realtime/message.h"

namespace dravelin::realtime {
namespace {

// ENet acknowledges each ping, which keeps lastReceiveTime fresh on a quiet link. The interval
// must stay well below the time-out in the settings, or ServiceSocket takes an idle relay for a
// lost one.
constexpr std::uint32_t kPingIntervalMs = 500;
// Caps the minimum time-out given to ENet in Connect. How long an unanswered connection attempt
// lasts is decided by SilenceLimitMs instead.
constexpr std::uint32_t kConnectTimeoutMs = 5000;
// What the relay's messages may hold in parts not yet joined, or joined and not yet read: more than one service of the
// socket takes in at once (256 datagrams), so that a burst after a long frame is never cut, and still a bound on what a
// relay can make the game hold.
constexpr std::size_t kMaxWaitingBytes = 1024 * 1024;

// Wraps each part as a list value of its own, so that the whole state travels as one list of
// lists; StateFromValue and PartsFromValue undo it.
Value::List StateToList(const std::vector<Value::List>& state) {
    Value::List parts;
    parts.reserve(state.size());
    for (const Value::List& part : state) parts.emplace_back(part);
    return parts;
}

// The value must be a list whose entries are all lists, as a spawn carries a full state. Parts
// that may be absent go through PartsFromValue.
std::vector<Value::List> StateFromValue(const Value& value) {
    std::vector<Value::List> state;
    for (const Value& part : *value.AsList()) state.push_back(*part.AsList());
    return state;
}

// A none value stands for a part that SendStateChanges had nothing for and becomes an empty
// StatePart, so the parts keep their positions: a list, none, a list gives three entries with the
// middle one empty.
std::vector<StatePart> PartsFromValue(const Value& value) {
    std::vector<StatePart> state;
    for (const Value& part : *value.AsList()) state.push_back(part.IsNone() ? StatePart() : StatePart(*part.AsList()));
    return state;
}

// States waiting to go together, and their size on the wire.
struct StateBatch {
    Value::List entries;
    std::size_t bytes = 0;
};

// A list that does not parse as properties gives an empty set, so the message around it is still
// handled.
Properties PropertiesOf(const Value& value) {
    return PropertiesFromList(*value.AsList()).value_or(Properties{});
}

}  // namespace

// Holds the ENet host, the session state and what waits to be sent or handled. It keeps a
// reference to its Client to raise the events on, so the Client must stay at one address for as
// long as this lives.
struct Client::Impl {
    explicit Impl(Client& owner) : self(owner) {}
    ~Impl() { CloseHost(); }

    Client& self;
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    ClientSettings settings;
    ConnectionState state = ConnectionState::Disconnected;
    // True from ENet's connect event until the peer is gone. Send refuses without it, and it tells
    // a link that dropped from one that never came up.
    bool peerOpen = false;
    enet_uint32 connectStartedMs = 0;
    // Kept apart from state, because state moves to Joining while the player still counts as in
    // the lobby; Resting needs it to find the way back after a failed join.
    bool inLobby = false;
    // Set by CreateRoom, since the relay answers creating and joining with the same RoomJoined
    // message; it decides whether CreatedRoom is raised too.
    bool creating = false;
    int countOfPlayers = 0;
    std::string nickName;
    // The player outside any room: name and properties survive a lost connection and are used
    // again in the next one. In a room, room->players holds a second copy, which the setters
    // update along with this one.
    Player local;
    std::optional<Room> room;
    // The next serial for AllocateViewId, started again at 1 with each room joined.
    int nextViewSerial = 1;
    bool queueRunning = true;
    // Messages, and the loss of the connection (an empty optional), in the order they came.
    std::deque<std::optional<Message>> queue;
    // Why the connection is ending, noted before Lost runs and cleared there. The disconnect event
    // fills it only while it is None, so a cause already given by the relay is kept.
    DisconnectCause pendingCause = DisconnectCause::None;
    StateBatch keyStates;
    StateBatch states;
    // Totals of hosts already closed; BytesSent and BytesReceived add the live host's counters.
    std::uint64_t bytesSent = 0;
    std::uint64_t bytesReceived = 0;

    // The counters are saved first, as they go with the host. Destroying the host also frees its
    // peer, so the peer pointer is cleared with it. Calling this with no host open only clears the
    // fields.
    void CloseHost() {
        if (host) {
            bytesSent += host->totalSentData;
            bytesReceived += host->totalReceivedData;
            enet_host_destroy(host);
        }
        host = nullptr;
        peer = nullptr;
        peerOpen = false;
    }

    // True means that ENet took the packet, not that it arrived. A message over the size limit is
    // dropped with a warning. Without the reliable flag a packet may be lost, and one overtaken by
    // a newer one is discarded.
    bool Send(const Message& message, bool reliable = true) {
        if (!peerOpen || !peer) return false;
        const std::vector<std::uint8_t> bytes = EncodeMessage(message);
        if (bytes.size() > kMaxClientMessageBytes) {
            Log::Warning("Realtime: a message of {} bytes is too long to send", bytes.size());
            return false;
        }
        // ENet copies the bytes, so the vector may go at the end of the call.
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        if (!packet) return false;
        // ENet owns the packet only once the send succeeds; after a failure it must be destroyed
        // here or it leaks.
        if (enet_peer_send(peer, reliable ? kReliableChannel : kStateChannel, packet) != 0) {
            enet_packet_destroy(packet);
            return false;
        }
        return true;
    }

    // Ready for a new request: false while a lobby or room change is under way, unlike Admitted,
    // which stays true through it.
    bool Ready() const {
        return state == ConnectionState::ConnectedToMaster || state == ConnectionState::JoinedLobby ||
               state == ConnectionState::Joined;
    }

    // Past the handshake, whatever the room or lobby.
    bool Admitted() const {
        return state != ConnectionState::Disconnected && state != ConnectionState::Connecting &&
               state != ConnectionState::Authenticating && state != ConnectionState::Disconnecting;
    }

    // The state to return to when a room could not be joined. A JoinRoom from the lobby that fails
    // goes Joining, then JoinedLobby, because inLobby was never cleared.
    ConnectionState Resting() const {
        return inLobby ? ConnectionState::JoinedLobby : ConnectionState::ConnectedToMaster;
    }

    // Takes in what has arrived without waiting and queues it for Dispatch. It runs even while the
    // queue is stopped, so that the link stays alive during a long load.
    void ServiceSocket() {
        if (!host) return;
        ENetEvent event;
        while (host && enet_host_service(host, &event, 0) > 0) {
            switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT:
                    peerOpen = true;
                    state = ConnectionState::Authenticating;
                    break;
                case ENET_EVENT_TYPE_RECEIVE: {
                    std::optional<Message> message = DecodeMessage({event.packet->data, event.packet->dataLength});
                    // A received packet belongs to the receiver, so it is freed here whether or
                    // not it decoded; nothing may point into its data afterwards.
                    enet_packet_destroy(event.packet);
                    if (!message) {
                        Log::Warning("Realtime: a message from the relay was not understood");
                        break;
                    }
                    // The challenge is answered at once and not queued, so the handshake goes on
                    // while the queue is stopped.
                    if (message->kind == MessageKind::Challenge)
                        Answer(*message);
                    else
                        queue.push_back(std::move(message));
                    break;
                }
                case ENET_EVENT_TYPE_DISCONNECT: {
                    const bool wasOpen = peerOpen;
                    peer = nullptr;
                    peerOpen = false;
                    // With no cause noted yet, the state decides: Disconnecting means the client
                    // asked for it, an open peer means the link dropped, and a peer that never
                    // opened means the relay was not reached.
                    if (pendingCause == DisconnectCause::None)
                        pendingCause = state == ConnectionState::Disconnecting ? DisconnectCause::DisconnectByClient
                                       : wasOpen                               ? DisconnectCause::Timeout
                                                                               : DisconnectCause::ConnectionFailed;
                    // The loss takes its place behind the messages that came before it, so a
                    // refusal received in the same pass is handled first and its cause replaces
                    // the one set above.
                    queue.push_back(std::nullopt);
                    break;
                }
                case ENET_EVENT_TYPE_NONE:
                    break;
            }
        }
        // The library's own time-out grows with each retry; silence is judged here, so a lost link counts within the
        // time-out.
        const enet_uint32 now = enet_time_get();
        // The two cases exclude each other: an open peer is measured from the last thing received,
        // one still connecting from the start of the attempt. After a disconnect event peer is
        // null, so the loss is not queued twice.
        const bool silent = peerOpen && MillisecondsSince(now, peer->lastReceiveTime) > SilenceLimitMs();
        const bool unanswered = peer && !peerOpen && MillisecondsSince(now, connectStartedMs) > SilenceLimitMs();
        if (silent || unanswered) {
            // A reset drops the peer without raising an ENet event, so the loss has to be queued
            // by hand.
            enet_peer_reset(peer);
            peer = nullptr;
            peerOpen = false;
            pendingCause = silent ? DisconnectCause::Timeout : DisconnectCause::ConnectionFailed;
            queue.push_back(std::nullopt);
        }
        if (host) enet_host_flush(host);
    }

    // The time-out of the settings in milliseconds, at least 1: 2.5 seconds gives 2500, and zero
    // or a negative value gives 1, which also keeps the cast to an unsigned type in range.
    enet_uint32 SilenceLimitMs() const {
        return static_cast<enet_uint32>(std::max(1.0, settings.timeoutSeconds * 1000));
    }

    // Proves knowledge of the shared key by a value computed from the key and the relay's nonce;
    // the key itself is not part of the message. Nonce and proof are raw bytes carried in text
    // values, so their length counts and not a terminating zero.
    void Answer(const Message& challenge) {
        const std::string& nonce = *challenge.fields[0].AsText();
        const Proof proof =
            ProveKey(settings.sharedKey, {reinterpret_cast<const std::uint8_t*>(nonce.data()), nonce.size()});
        Send({MessageKind::Hello,
              {Value(kProtocolVersion), Value(nickName),
               Value(std::string(reinterpret_cast<const char*>(proof.data()), proof.size()))}});
    }

    void Dispatch() {
        // A lost connection does not wait with the rest: the player has left the room whatever is loading.
        if (!queueRunning && std::find(queue.begin(), queue.end(), std::nullopt) != queue.end()) {
            // Lost empties the queue, so messages still waiting ahead of the loss are dropped
            // unhandled.
            Lost();
            return;
        }
        // The flag is read again before each message: a handler that stops the queue, say to load
        // a scene, leaves the rest waiting in order for a later Poll.
        while (queueRunning && !queue.empty()) {
            // Taken out before it is handled, because Lost clears the queue and a handler may add
            // to it.
            std::optional<Message> next = std::move(queue.front());
            queue.pop_front();
            if (next)
                Handle(*next);
            else
                Lost();
        }
    }

    // Everything is reset before the events are raised, so a handler sees Disconnected and may
    // call Connect again. LeftRoom comes first, and only when there was a room; the cause is
    // copied out because the field is cleared for the next connection.
    void Lost() {
        const DisconnectCause cause = pendingCause;
        pendingCause = DisconnectCause::None;
        const bool wasInRoom = room.has_value();
        queue.clear();
        keyStates = {};
        states = {};
        CloseHost();
        room.reset();
        local.actorNumber = 0;
        inLobby = false;
        state = ConnectionState::Disconnected;
        if (wasInRoom) self.LeftRoom.Raise();
        self.Disconnected.Raise(cause);
    }

    // The states of a tick go together, in as few messages as fit: one message a tick, not one an object, keeps a
    // client with many objects within the relay's rate.
    void QueueState(int viewId, int key, Value::List parts) {
        // The sign of the key picks the way: a key state (above zero) goes reliably, a full state
        // (0) or changes since a key (below zero) go unreliably.
        StateBatch& batch = key > 0 ? keyStates : states;
        Value entry(Value::List{Value(viewId), Value(key), Value(std::move(parts))});
        // Measured as a message of its own, so the wrapping is counted with each entry and the
        // batch's sum errs on the high side. Entries of 400 and 300 bytes count as 700, though
        // they share one wrapping.
        const std::size_t bytes = EncodeMessage({MessageKind::ObjectState, {Value(Value::List{entry})}}).size();
        // Sends the batch first when the new entry would overfill it. An entry too long by itself
        // ends up alone in a batch, so that when Send drops it, no other object's state goes with
        // it.
        if (!batch.entries.empty() &&
            (batch.bytes + bytes > kMaxClientMessageBytes || batch.entries.size() == kMaxListValues))
            Flush(batch, key > 0);
        batch.entries.push_back(std::move(entry));
        batch.bytes += bytes;
    }

    // The batch is emptied even when the send fails: states are not tried again, the next tick
    // brings newer ones.
    void Flush(StateBatch& batch, bool reliable) {
        if (!batch.entries.empty()) Send({MessageKind::ObjectState, {Value(std::move(batch.entries))}}, reliable);
        batch = {};
    }

    void FlushStates() {
        Flush(keyStates, true);
        Flush(states, false);
        if (host) enet_host_flush(host);
    }

    // The pointer leads into room->players and holds only until that list is changed or sorted.
    // Null without a room or for an unknown actor.
    Player* FindPlayer(int actor) {
        if (!room) return nullptr;
        for (Player& player : room->players)
            if (player.actorNumber == actor) return &player;
        return nullptr;
    }

    // Applies one message from the relay: the client's own data is changed first, then the event
    // is raised, so handlers see the new state. Fields are read by position and must match the
    // relay's order. Messages about a room are ignored when there is none.
    void Handle(const Message& message) {
        const std::vector<Value>& f = message.fields;
        switch (message.kind) {
            case MessageKind::Welcome:
                countOfPlayers = *f[0].AsInt();
                state = ConnectionState::ConnectedToMaster;
                // Properties set before the welcome were only stored, so they are sent whole now.
                // The nickname has already gone with the Hello.
                if (!local.properties.empty())
                    Send({MessageKind::SetPlayerProps, {Value(PropertiesToList(local.properties))}});
                self.ConnectedToMaster.Raise();
                break;
            case MessageKind::Refused:
                // Only notes the cause; the connection ends when the loss itself is handled, and
                // Lost then reports this value. The clamp keeps a number outside 0 to 5 from
                // becoming an unlisted cause: 9 turns into 5.
                pendingCause = static_cast<DisconnectCause>(std::clamp(*f[0].AsInt(), 0, 5));
                break;
            case MessageKind::LobbyJoined:
                countOfPlayers = *f[0].AsInt();
                inLobby = true;
                // Only JoiningLobby moves on, so a Disconnect called while the answer was under
                // way is not undone.
                if (state == ConnectionState::JoiningLobby) state = ConnectionState::JoinedLobby;
                self.JoinedLobby.Raise();
                break;
            case MessageKind::LobbyLeft:
                inLobby = false;
                // If a room was asked for right after leaving the lobby, state is Joining by now
                // and stays so; with inLobby false, a failure then leads back to
                // ConnectedToMaster.
                if (state == ConnectionState::JoinedLobby) state = ConnectionState::ConnectedToMaster;
                self.LeftLobby.Raise();
                break;
            case MessageKind::RoomList:
                HandleRoomList(*f[0].AsList());
                break;
            case MessageKind::RoomJoined:
                HandleRoomJoined(f);
                break;
            case MessageKind::RoomFailed: {
                const auto operation = static_cast<MessageKind>(*f[0].AsInt());
                const auto code = static_cast<ErrorCode>(std::clamp(*f[1].AsInt(), 0, 6));
                // Joining alone is undone, which leaves a disconnect in progress as it is.
                if (state == ConnectionState::Joining) state = Resting();
                creating = false;
                if (operation == MessageKind::CreateRoom)
                    self.CreateRoomFailed.Raise(code);
                else if (operation == MessageKind::JoinRandomRoom)
                    self.JoinRandomFailed.Raise(code);
                else
                    self.JoinRoomFailed.Raise(code);
                break;
            }
            case MessageKind::RoomLeft:
                if (*f[0].AsBool()) Log::Info("Realtime: the master of the room sent this player away");
                // The states still waiting belong to the room just left, so they are dropped with
                // it.
                room.reset();
                local.actorNumber = 0;
                keyStates = {};
                states = {};
                state = ConnectionState::ConnectedToMaster;
                self.LeftRoom.Raise();
                // Raised again as after the welcome: the client stands where it did then, outside
                // lobby and room, and may join either.
                self.ConnectedToMaster.Raise();
                break;
            case MessageKind::PlayerEntered: {
                // An actor already in the list is ignored, so a repeated message neither doubles
                // the player nor raises the event again.
                if (!room || FindPlayer(*f[0].AsInt())) break;
                Player player{*f[0].AsInt(), *f[1].AsText(), PropertiesOf(f[2]), false};
                room->players.push_back(player);
                std::sort(room->players.begin(), room->players.end(),
                          [](const Player& a, const Player& b) { return a.actorNumber < b.actorNumber; });
                self.PlayerEntered.Raise(player);
                break;
            }
            case MessageKind::PlayerLeft: {
                Player* player = FindPlayer(*f[0].AsInt());
                // The local player's own departure is told by RoomLeft, which drops the whole
                // room.
                if (!player || player->isLocal) break;
                // Copied before the erase, which would leave the pointer on another player or past
                // the end.
                const Player gone = *player;
                std::erase_if(room->players, [&](const Player& p) { return p.actorNumber == gone.actorNumber; });
                self.PlayerLeft.Raise(gone);
                break;
            }
            case MessageKind::PlayerProps: {
                Player* player = FindPlayer(*f[0].AsInt());
                if (!player) break;
                const Properties changed = PropertiesOf(f[1]);
                if (player->isLocal) {
                    // Ours were merged when they were set; the relay's echo only confirms them.
                    self.PlayerPropertiesChanged.Raise(*player, changed);
                    break;
                }
                MergeProperties(player->properties, changed);
                self.PlayerPropertiesChanged.Raise(*player, changed);
                break;
            }
            case MessageKind::RoomProps: {
                if (!room) break;
                const Properties changed = PropertiesOf(f[0]);
                MergeProperties(room->properties, changed);
                self.RoomPropertiesChanged.Raise(changed);
                break;
            }
            case MessageKind::RoomFlags:
                if (!room) break;
                room->isOpen = *f[0].AsBool();
                room->isVisible = *f[1].AsBool();
                break;
            case MessageKind::MasterChanged: {
                if (!room) break;
                // Stored even when that actor is not in the list; only the event needs the player.
                room->masterClientActor = *f[0].AsInt();
                if (const Player* master = FindPlayer(room->masterClientActor)) {
                    const Player copy = *master;
                    self.MasterClientSwitched.Raise(copy);
                }
                break;
            }
            case MessageKind::NickNameChanged:
                // Our own rename was applied and announced in SetNickName, so its echo finds the
                // same name and raises nothing.
                if (Player* player = FindPlayer(*f[0].AsInt()); player && player->nickName != *f[1].AsText()) {
                    player->nickName = *f[1].AsText();
                    const Player copy = *player;
                    self.PlayerNickNameChanged.Raise(copy);
                }
                break;
            case MessageKind::SceneLoad:
                if (room) self.SceneLoadAsked.Raise(*f[0].AsText());
                break;
            case MessageKind::Spawn: {
                if (!room) break;
                // The owner in front and the key at the end are not among the fields SendSpawn
                // sends; the rest come in the same order.
                SpawnInfo spawn;
                spawn.ownerActor = *f[0].AsInt();
                spawn.viewId = *f[1].AsInt();
                spawn.prefabPath = *f[2].AsText();
                spawn.position = {*f[3].AsFloat(), *f[4].AsFloat(), *f[5].AsFloat()};
                spawn.rotation = {*f[6].AsFloat(), *f[7].AsFloat(), *f[8].AsFloat(), *f[9].AsFloat()};
                spawn.group = *f[10].AsInt();
                spawn.state = StateFromValue(f[11]);
                spawn.key = *f[12].AsInt();
                self.Spawned.Raise(spawn);
                break;
            }
            case MessageKind::Despawn:
                if (room) self.Despawned.Raise(*f[0].AsInt());
                break;
            case MessageKind::RpcCall: {
                if (!room) break;
                const RpcInfo call{*f[0].AsInt(), *f[1].AsInt(), *f[2].AsText(), *f[3].AsList()};
                self.RpcReceived.Raise(call);
                break;
            }
            case MessageKind::StateUpdate: {
                // One message carries the states of many objects under one first field; each
                // entry, made of view id, key and parts, becomes an event of its own. The key
                // keeps the sign given by QueueState.
                for (const Value& entry : *f[1].AsList()) {
                    if (!room) break;
                    const Value::List& e = *entry.AsList();
                    const StateInfo update{*f[0].AsInt(), *e[0].AsInt(), *e[1].AsInt(), PartsFromValue(e[2])};
                    self.StateReceived.Raise(update);
                }
                break;
            }
            default:
                Log::Warning("Realtime: the relay sent a message meant for it");
                break;
        }
    }

    // Entries are checked one by one, and a malformed one is skipped without losing the rest. The
    // list is passed on as it came, with removed rooms still in it and marked, and is not merged
    // with an earlier one.
    void HandleRoomList(const Value::List& entries) {
        std::vector<RoomInfo> rooms;
        for (const Value& entry : entries) {
            const Value::List* e = entry.AsList();
            if (!e || e->size() != 7 || !(*e)[0].AsText() || !(*e)[1].AsInt() || !(*e)[2].AsInt() ||
                !(*e)[3].AsBool() || !(*e)[4].AsBool() || !(*e)[5].AsBool() || !(*e)[6].AsList())
                continue;
            RoomInfo info;
            info.name = *(*e)[0].AsText();
            info.playerCount = *(*e)[1].AsInt();
            info.maxPlayers = *(*e)[2].AsInt();
            info.isOpen = *(*e)[3].AsBool();
            info.isVisible = *(*e)[4].AsBool();
            info.removedFromList = *(*e)[5].AsBool();
            info.properties = PropertiesOf((*e)[6]);
            rooms.push_back(std::move(info));
        }
        self.RoomListUpdated.Raise(rooms);
    }

    // Builds the room completely before it replaces the current one, then sets the state, then
    // raises the events, so that a handler can already allocate view ids and send.
    void HandleRoomJoined(const std::vector<Value>& f) {
        Room joined;
        joined.name = *f[0].AsText();
        joined.maxPlayers = *f[1].AsInt();
        joined.isOpen = *f[2].AsBool();
        joined.isVisible = *f[3].AsBool();
        joined.masterClientActor = *f[4].AsInt();
        const int localActor = *f[5].AsInt();
        joined.properties = PropertiesOf(f[6]);
        for (const Value& entry : *f[7].AsList()) {
            const Value::List* e = entry.AsList();
            if (!e || e->size() != 3 || !(*e)[0].AsInt() || !(*e)[1].AsText() || !(*e)[2].AsList()) continue;
            Player player{*(*e)[0].AsInt(), *(*e)[1].AsText(), PropertiesOf((*e)[2]), *(*e)[0].AsInt() == localActor};
            // The client's own properties win over the relay's copy, which may lack changes still
            // on their way.
            if (player.isLocal) player.properties = local.properties;
            joined.players.push_back(std::move(player));
        }
        std::sort(joined.players.begin(), joined.players.end(),
                  [](const Player& a, const Player& b) { return a.actorNumber < b.actorNumber; });
        room = std::move(joined);
        local.actorNumber = localActor;
        nextViewSerial = 1;
        inLobby = false;
        state = ConnectionState::Joined;
        // The flag is cleared before the events, so a handler that makes a new request does not
        // meet the old value. A created room raises CreatedRoom and then JoinedRoom.
        const bool created = creating;
        creating = false;
        if (created) self.CreatedRoom.Raise();
        self.JoinedRoom.Raise();
    }
};

Client::Client() : impl_(std::make_unique<Impl>(*this)) {
    impl_->local.isLocal = true;
}

// Defined here, where Impl is a complete type, as unique_ptr needs to delete it. Destroying the
// client closes the host without raising events.
Client::~Client() = default;

// Starts connecting and returns at once; true means only that the attempt began, and its outcome
// comes through Poll. A false return leaves the client Disconnected with no host open.
bool Client::Connect(const ClientSettings& settings) {
    Impl& d = *impl_;
    if (d.state != ConnectionState::Disconnected) return false;
    EnsureEnetLibrary();
    d.settings = settings;
    ENetAddress address{};
    // Looking up a host name can block the calling thread. The port is checked before it is
    // narrowed to 16 bits, where 65537 would turn into 1.
    if (enet_address_set_host(&address, settings.host.c_str()) != 0 || settings.port <= 0 || settings.port > 65535) {
        Log::Warning("Realtime: the relay's address {}:{} cannot be used", settings.host, settings.port);
        return false;
    }
    address.port = static_cast<enet_uint16>(settings.port);
    // No address to bind, since this end only calls out; one peer, and no bandwidth limit either
    // way.
    d.host = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
    if (!d.host) return false;
    // Nothing longer is a message, so a longer packet is refused at its first part, before room is made for it whole.
    d.host->maximumPacketSize = kMaxMessageBytes;
    d.host->maximumWaitingData = kMaxWaitingBytes;
    d.peer = enet_host_connect(d.host, &address, kChannelCount, 0);
    if (!d.peer) {
        d.CloseHost();
        return false;
    }
    const auto timeoutMs = static_cast<enet_uint32>(std::max(1.0, settings.timeoutSeconds * 1000));
    // Zero keeps ENet's default retry limit. With a time-out of 10 seconds the minimum is 5000 ms
    // and the maximum 10000; with 3 seconds both are 3000.
    enet_peer_timeout(d.peer, 0, std::min(timeoutMs, kConnectTimeoutMs), timeoutMs);
    enet_peer_ping_interval(d.peer, kPingIntervalMs);
    d.queue.clear();
    d.pendingCause = DisconnectCause::None;
    d.connectStartedMs = enet_time_get();
    d.state = ConnectionState::Connecting;
    return true;
}

// Takes effect through Poll: the room, the host and the events are dealt with in Lost, so Poll
// must go on being called afterwards.
void Client::Disconnect() {
    Impl& d = *impl_;
    if (d.state == ConnectionState::Disconnected || d.state == ConnectionState::Disconnecting) return;
    d.state = ConnectionState::Disconnecting;
    if (d.peer && d.peerOpen) {
        // ENet reports the end of an orderly disconnect as an event, which queues the loss in
        // ServiceSocket.
        enet_peer_disconnect(d.peer, 0);
        enet_host_flush(d.host);
    } else {
        // A peer that never opened gives no such event after a reset, so the cause and the loss
        // are set here.
        if (d.peer) enet_peer_reset(d.peer);
        d.peer = nullptr;
        d.pendingCause = DisconnectCause::DisconnectByClient;
        d.queue.push_back(std::nullopt);
    }
}

// The order matters: messages are handled in the same call that received them, and states queued
// by their handlers leave before it returns.
void Client::Poll() {
    impl_->ServiceSocket();
    impl_->Dispatch();
    impl_->FlushStates();
}

ConnectionState Client::State() const {
    return impl_->state;
}

bool Client::IsConnectedAndReady() const {
    return impl_->Ready();
}

// Stays true while disconnecting, until Lost has run, and also while a room or lobby is being
// joined or left; IsConnectedAndReady is the stricter test.
bool Client::IsConnected() const {
    const ConnectionState state = impl_->state;
    return state != ConnectionState::Disconnected && state != ConnectionState::Connecting &&
           state != ConnectionState::Authenticating;
}

bool Client::InLobby() const {
    return impl_->inLobby && impl_->state == ConnectionState::JoinedLobby;
}

bool Client::InRoom() const {
    return impl_->room.has_value() && impl_->state == ConnectionState::Joined;
}

std::string Client::ServerAddress() const {
    return impl_->settings.host + ":" + std::to_string(impl_->settings.port);
}

int Client::CountOfPlayers() const {
    return impl_->countOfPlayers;
}

// Works in any state. A name set before the challenge goes out in the Hello; once admitted, it is
// sent separately. In a room the list's copy is changed too, and the event is raised at once when
// the name differs.
void Client::SetNickName(std::string nickName) {
    Impl& d = *impl_;
    d.nickName = std::move(nickName);
    d.local.nickName = d.nickName;
    Player* self = d.FindPlayer(d.local.actorNumber);
    const bool renamed = self && self->nickName != d.nickName;
    if (self) self->nickName = d.nickName;
    if (d.Admitted()) d.Send({MessageKind::SetNickName, {Value(d.nickName)}});
    if (renamed) {
        const Player copy = *self;
        PlayerNickNameChanged.Raise(copy);
    }
}

const std::string& Client::NickName() const {
    return impl_->nickName;
}

const Player& Client::LocalPlayer() const {
    return impl_->local;
}

// Merges into both local copies at once and sends only the changes. Before the welcome nothing is
// sent, as Handle then sends the whole set.
void Client::SetLocalPlayerProperties(const Properties& changes) {
    Impl& d = *impl_;
    MergeProperties(d.local.properties, changes);
    if (Player* self = d.FindPlayer(d.local.actorNumber)) self->properties = d.local.properties;
    if (d.Admitted()) d.Send({MessageKind::SetPlayerProps, {Value(PropertiesToList(changes))}});
}

// Null while leaving, although the room is kept until the relay confirms. The pointer leads into
// the client's own data, so it should not be held across a Poll.
const Room* Client::CurrentRoom() const {
    return InRoom() ? &*impl_->room : nullptr;
}

bool Client::IsMasterClient() const {
    return InRoom() && impl_->room->masterClientActor == impl_->local.actorNumber;
}

bool Client::JoinLobby() {
    Impl& d = *impl_;
    if (d.state != ConnectionState::ConnectedToMaster) return false;
    d.state = ConnectionState::JoiningLobby;
    return d.Send({MessageKind::JoinLobby, {}});
}

bool Client::LeaveLobby() {
    Impl& d = *impl_;
    if (d.state != ConnectionState::JoinedLobby) return false;
    return d.Send({MessageKind::LeaveLobby, {}});
}

bool Client::CreateRoom(std::string_view name, const RoomOptions& options) {
    Impl& d = *impl_;
    if (d.state != ConnectionState::ConnectedToMaster && d.state != ConnectionState::JoinedLobby) return false;
    Value::List lobbyKeys(options.customRoomPropertiesForLobby.begin(), options.customRoomPropertiesForLobby.end());
    if (!d.Send({MessageKind::CreateRoom,
                 {Value(std::string(name)), Value(options.maxPlayers), Value(options.isVisible), Value(options.isOpen),
                  Value(options.cleanupCacheOnLeave), Value(PropertiesToList(options.customRoomProperties)),
                  Value(std::move(lobbyKeys))}}))
        return false;
    // Set only after the send succeeded, so a failed one leaves the client in the lobby or outside
    // it as before.
    d.state = ConnectionState::Joining;
    d.creating = true;
    return true;
}

bool Client::JoinRoom(std::string_view name) {
    Impl& d = *impl_;
    if (d.state != ConnectionState::ConnectedToMaster && d.state != ConnectionState::JoinedLobby) return false;
    if (!d.Send({MessageKind::JoinRoom, {Value(std::string(name))}})) return false;
    d.state = ConnectionState::Joining;
    return true;
}

bool Client::JoinRandomRoom() {
    Impl& d = *impl_;
    if (d.state != ConnectionState::ConnectedToMaster && d.state != ConnectionState::JoinedLobby) return false;
    if (!d.Send({MessageKind::JoinRandomRoom, {}})) return false;
    d.state = ConnectionState::Joining;
    return true;
}

// From here on InRoom is false, so further sends to the room are refused, while messages arriving
// for it are still handled until RoomLeft.
bool Client::LeaveRoom() {
    Impl& d = *impl_;
    if (d.state != ConnectionState::Joined) return false;
    if (!d.Send({MessageKind::LeaveRoom, {}})) return false;
    d.state = ConnectionState::Leaving;
    return true;
}

// Does not touch the local room: its properties change when a RoomProps message is handled. Unlike
// the player's own properties, they cannot be read back right after this call.
bool Client::SetRoomProperties(const Properties& changes) {
    if (!IsMasterClient()) return false;
    return impl_->Send({MessageKind::SetRoomProps, {Value(PropertiesToList(changes))}});
}

bool Client::SetRoomOpen(bool open) {
    if (!IsMasterClient()) return false;
    // The message sets both flags, so the current visibility is sent along to keep it.
    return impl_->Send({MessageKind::SetRoomFlags, {Value(open), Value(impl_->room->isVisible)}});
}

bool Client::KickPlayer(int actorNumber) {
    if (!IsMasterClient() || actorNumber == impl_->local.actorNumber) return false;
    return impl_->Send({MessageKind::KickPlayer, {Value(actorNumber)}});
}

bool Client::LoadScene(std::string_view sceneName) {
    if (!IsMasterClient()) return false;
    return impl_->Send({MessageKind::LoadScene, {Value(std::string(sceneName))}});
}

// Each actor has a block of ids of its own, so clients need not agree on them. Were kViewsPerActor
// 1000, actor 3 would get 3001, 3002 and so on up to 3999, then 0 for none left. Serials are not
// reused within a room.
int Client::AllocateViewId() {
    Impl& d = *impl_;
    if (!InRoom() || d.nextViewSerial >= kViewsPerActor) return 0;
    return d.local.actorNumber * kViewsPerActor + d.nextViewSerial++;
}

bool Client::SendSpawn(const SpawnInfo& spawn) {
    if (!InRoom()) return false;
    return impl_->Send(
        {MessageKind::Instantiate,
         {Value(spawn.viewId), Value(spawn.prefabPath), Value(spawn.position.x), Value(spawn.position.y),
          Value(spawn.position.z), Value(spawn.rotation.x), Value(spawn.rotation.y), Value(spawn.rotation.z),
          Value(spawn.rotation.w), Value(spawn.group), Value(StateToList(spawn.state))}});
}

bool Client::SendDespawn(int viewId) {
    if (!InRoom()) return false;
    return impl_->Send({MessageKind::DestroyObject, {Value(viewId)}});
}

bool Client::SendRpc(int viewId, std::string_view method, RpcTarget target, Value::List arguments) {
    if (!InRoom()) return false;
    return impl_->Send({MessageKind::Rpc,
                        {Value(viewId), Value(std::string(method)), Value(static_cast<std::int32_t>(target)),
                         Value(std::move(arguments))}});
}

// Queued with key 0, a full state that no key refers to. True means queued; it leaves with the
// next flush and may be lost.
bool Client::SendState(int viewId, const std::vector<Value::List>& state) {
    if (!InRoom()) return false;
    impl_->QueueState(viewId, 0, StateToList(state));
    return true;
}

// Keys start at 1, since zero and negative numbers mark the other two kinds of state.
bool Client::SendKeyState(int viewId, int key, const std::vector<Value::List>& state) {
    if (!InRoom() || key <= 0) return false;
    impl_->QueueState(viewId, key, StateToList(state));
    return true;
}

// The key is sent negated to mark changes against that key state: changes since key 7 go out as
// -7. Parts without a value are sent as none, so that the others keep their places.
bool Client::SendStateChanges(int viewId, int sinceKey, const std::vector<StatePart>& changes) {
    if (!InRoom() || sinceKey <= 0) return false;
    Value::List parts;
    for (const StatePart& part : changes) parts.push_back(part ? Value(*part) : Value());
    impl_->QueueState(viewId, -sinceKey, std::move(parts));
    return true;
}

void Client::FlushStates() {
    impl_->FlushStates();
}

// Stopping holds back the events of messages, not the socket: Poll goes on receiving, answering
// the challenge and sending states, and a lost connection is still reported.
void Client::SetQueueRunning(bool running) {
    impl_->queueRunning = running;
}

bool Client::QueueRunning() const {
    return impl_->queueRunning;
}

std::uint64_t Client::BytesSent() const {
    return impl_->bytesSent + (impl_->host ? impl_->host->totalSentData : 0);
}

std::uint64_t Client::BytesReceived() const {
    return impl_->bytesReceived + (impl_->host ? impl_->host->totalReceivedData : 0);
}

}  // namespace dravelin::realtime
