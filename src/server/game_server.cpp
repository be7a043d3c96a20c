/*
 * Serves players over socket.io: a connection must answer a signed token before its requests are
 * handed to AnswerRequest. GameServer::Poll drives it all: the transport's handlers fill peers and
 * pass events to Received, which holds back the answers of one poll while the store collects the
 * changes in one batch. AnswerGathered then commits and sends, and CheckPeers expires, renews,
 * pings and drops connections. Nothing here takes a lock, so the handlers must run on the thread
 * that calls Poll.
 */
#include "server/game_server.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "net/socket_io/server.h"
#include "net/token.h"
#include "server/requests.h"
#include "server/server_store.h"

namespace dravelin {
namespace {

constexpr std::size_t kNonceBytes = 16;
constexpr int kTokenExpired = 3;
// A client that asks for tokens faster than this is given no more of them.
constexpr double kTokenAskSeconds = 1;

// What the server remembers of one connection, from opened to closed. A peer can be verified and
// hold an unused nonce at once: during a renewal the old verification stays good until expires.
struct Peer {
    std::string nonce;  // Of the token offered last; empty once it was used.
    double offeredAt = -1e18;
    bool verified = false;
    double expires = 0;
    bool renewalOffered = false;
    double unverifiedSince = 0;
    double lastHealthPing = 0;
    std::optional<std::string> account;
};

double Now() {
    return Clock::UtcNow().UnixSeconds();
}

}  // namespace

struct GameServer::Impl {
    struct Answer {
        socket_io::ConnectionId connection;
        std::int64_t ackId;
        Json reply;
    };

    GameServerOptions options;
    ServerStore store;
    Presence presence;
    std::map<socket_io::ConnectionId, Peer> peers;
    // Declared after peers, so it is destroyed before them: a closed handler that runs while the
    // transport shuts down still finds the map.
    std::optional<socket_io::Server> transport;
    // While a poll gathers requests: the batch is opened by the first, and the answers wait for its commit.
    bool gathering = false;
    bool batchOpen = false;
    std::vector<Answer> answers;

    explicit Impl(GameServerOptions chosen) : options(std::move(chosen)), store(options.databasePath) {
        if (options.tokenKey.empty()) throw std::runtime_error("the game server needs a token key");
        socket_io::ServerOptions wire;
        wire.address = options.address;
        wire.port = options.port;
        wire.maxMessageBytes = options.maxMessageBytes;
        wire.maxConnections = options.maxConnections;
        socket_io::ServerHandlers handlers;
        handlers.opened = [this](socket_io::ConnectionId id) { Opened(id); };
        handlers.closed = [this](socket_io::ConnectionId id) { peers.erase(id); };
        handlers.event = [this](socket_io::ConnectionId id, const std::string& event, const Json::Array& arguments,
                                std::optional<std::int64_t> ackId) {
            // An event for a connection that is no longer in peers is ignored. Only the first
            // argument counts; an event without any is handled with a default Json in its place.
            const auto found = peers.find(id);
            if (found == peers.end()) return;
            Received(id, found->second, event, arguments.empty() ? Json() : arguments.front(), ackId);
        };
        transport.emplace(wire, std::move(handlers));
    }

    void Opened(socket_io::ConnectionId id) {
        Peer& peer = peers[id];
        peer.unverifiedSince = Now();
        peer.lastHealthPing = Now();
        OfferToken(id, peer, "TEST");
    }

    // Puts a new random nonce in the token and in the peer, which makes a token offered earlier on
    // this connection worthless. Times are cut to whole seconds: at 1000.7 with the default
    // lifetime, iat is 1000 and exp 4600.
    void OfferToken(socket_io::ConnectionId id, Peer& peer, std::string_view event) {
        const double now = Now();
        peer.nonce = RandomHex(kNonceBytes);
        peer.offeredAt = now;
        Json payload(Json::Object{});
        payload.Set("sid", peer.nonce);
        payload.Set("iat", static_cast<std::int64_t>(now));
        payload.Set("exp", static_cast<std::int64_t>(now + options.tokenLifetimeSeconds));
        Json greeting(Json::Object{});
        greeting.Set("jwt", SignToken(payload, options.tokenKey));
        transport->Emit(id, event, std::move(greeting));
    }

    // Sending the offered token back is not enough, as it has no success field: the answer must be
    // signed anew with the shared key and carry success 1 beside the sid of the offer. An
    // encrypted value that is not text gives no payload and fails like a bad signature.
    Json Verify(socket_io::ConnectionId id, Peer& peer, const Json& argument) {
        const Json& encrypted = argument["encrypted"];
        const std::optional<Json> payload =
            encrypted.IsText() ? VerifyToken(encrypted.AsText(), options.tokenKey) : std::nullopt;
        // A token is good once, on the connection that it was offered to, and only while it lasts.
        const bool fits = payload && !peer.nonce.empty() && (*payload)["sid"] == Json(peer.nonce) &&
                          (*payload)["success"] == Json(1) && (*payload)["exp"].IsNumber() &&
                          (*payload)["exp"].AsNumber() > Now();
        // A failed try leaves the nonce and any earlier verification as they were, so the player
        // may answer the same offer again.
        if (!fits) {
            Log::Warning("Game server: connection {} failed its verification", id);
            return StatusReply(0, "verification failed");
        }
        // Emptied so that the same token cannot be used twice. renewalOffered is reset so that
        // CheckPeers offers the next renewal before the new expiry.
        peer.nonce.clear();
        peer.verified = true;
        peer.renewalOffered = false;
        peer.expires = (*payload)["exp"].AsNumber();
        return StatusReply(1);
    }

    void Received(socket_io::ConnectionId id, Peer& peer, const std::string& event, const Json& argument,
                  std::optional<std::int64_t> ackId) {
        if (event == "VERIFICATION") {
            if (ackId) transport->Ack(id, *ackId, Verify(id, peer, argument));
            return;
        }
        if (event == "NEW_TOKEN") {
            // Counts from the last offer, whatever caused it, the one at opening included; a
            // request that comes too soon gets no reply.
            if (Now() - peer.offeredAt >= kTokenAskSeconds) OfferToken(id, peer, "VERIFYNEWTOKEN");
            return;
        }
        if (!peer.verified) {
            if (ackId) transport->Ack(id, *ackId, StatusReply(kTokenExpired, "token expired"));
            return;
        }
        if (!ackId) {
            if (event == "DELETE_SESSION") ForgetPresence(peer);
            return;
        }
        if (gathering && !batchOpen) {
            store.BeginBatch();
            batchOpen = true;
        }
        RequestContext context{store, presence, Clock::UtcNow(), peer.account};
        Json reply;
        try {
            reply = AnswerRequest(context, event, argument.IsObject() ? argument : Json(Json::Object{}));
        } catch (const std::exception& error) {
            Log::Error("Game server: {} failed: {}", event, error.what());
            reply = StatusReply(0, "server error");
        }
        // batchOpen is this side's view, InBatch the store's: when they differ, the store has
        // ended the batch during this request, whether or not AnswerRequest threw.
        if (batchOpen && !store.InBatch()) UndoneBatch(reply);
        if (gathering) {
            answers.push_back({id, *ackId, std::move(reply)});
        } else {
            transport->Ack(id, *ackId, std::move(reply));
        }
    }

    // A failure inside the batch undid it whole, the requests before this one too: none of them is answered as done,
    // and the requests after it gather in a new batch rather than commit one by one.
    void UndoneBatch(Json& reply) {
        Log::Error("Game server: a failure undid the changes of {} requests", answers.size() + 1);
        for (Answer& answer : answers) answer.reply = StatusReply(0, "server error");
        reply = StatusReply(0, "server error");
        // Cleared first, so that AnswerGathered does not try to commit if BeginBatch throws; the
        // next request then tries to open a batch again.
        batchOpen = false;
        try {
            store.BeginBatch();
            batchOpen = true;
        } catch (const std::exception& error) {
            Log::Error("Game server: no new batch could begin: {}", error.what());
        }
    }

    // What was changed is on disk before any answer goes; a failed commit answers every request as failed.
    void AnswerGathered() {
        if (batchOpen) {
            // Reset before the commit, so a commit that throws still leaves the next poll free to
            // open its own batch.
            batchOpen = false;
            try {
                store.CommitBatch();
            } catch (const std::exception& error) {
                Log::Error("Game server: the changes of {} requests were not kept: {}", answers.size(), error.what());
                for (Answer& answer : answers) answer.reply = StatusReply(0, "server error");
            }
        }
        for (Answer& answer : std::exchange(answers, {}))
            transport->Ack(answer.connection, answer.ackId, std::move(answer.reply));
    }

    void ForgetPresence(const Peer& peer) {
        if (!peer.account) return;
        if (const auto account = store.Find(*peer.account)) presence.erase(account->idNumber);
    }

    // Expiry comes first, so a peer that just ran out gets neither a renewal nor a ping. With the
    // defaults and a token that expires at 3600, the renewal goes out at the first check from 3300
    // on; a player who has not answered it loses the verification at 3600 and is dropped once more
    // than 30 seconds have passed since.
    void CheckPeers() {
        const double now = Now();
        std::vector<socket_io::ConnectionId> late;
        for (auto& [id, peer] : peers) {
            if (peer.verified && now >= peer.expires) {
                peer.verified = false;
                peer.unverifiedSince = now;
            }
            if (peer.verified && !peer.renewalOffered && peer.expires - now <= options.renewBeforeSeconds) {
                peer.renewalOffered = true;
                OfferToken(id, peer, "VERIFYNEWTOKEN");
            }
            if (peer.verified && now - peer.lastHealthPing >= options.healthPingSeconds) {
                peer.lastHealthPing = now;
                transport->Emit(id, "HEALTH_PING", Json());
            }
            if (!peer.verified && now - peer.unverifiedSince > options.verifyTimeoutSeconds) late.push_back(id);
        }
        // Dropped after the loop, because the closed handler erases from peers and could do so
        // under the loop's iterator.
        for (const socket_io::ConnectionId id : late) {
            Log::Info("Game server: connection {} was not verified in time", id);
            transport->Drop(id);
        }
    }
};

GameServer::GameServer(GameServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {
    Log::Info("Game server: listening on {} port {}", impl_->options.address, Port());
    // Without its relay the server still serves records and boards; only races together wait for it.
    if (impl_->options.relay) {
        try {
            relay_ = std::make_unique<Relay>(*impl_->options.relay);
            Log::Info("Game server: the race relay listens on port {}", relay_->Port());
        } catch (const std::exception& error) {
            Log::Error("Game server: the race relay could not start: {}", error.what());
        }
    }
}

GameServer::~GameServer() = default;

int GameServer::Port() const {
    return impl_->transport->Port();
}

int GameServer::RelayPort() const {
    return relay_ ? relay_->Port() : 0;
}

// gathering is set only while the transport hands over events. The answers go out before
// CheckPeers, so a connection that is dropped there has had its replies queued first.
void GameServer::Poll(double waitSeconds) {
    impl_->gathering = true;
    impl_->transport->Poll(waitSeconds);
    impl_->gathering = false;
    impl_->AnswerGathered();
    impl_->CheckPeers();
    // Starts the answers on their way now rather than at the next poll.
    impl_->transport->Flush(0);
    if (relay_) relay_->Poll();
}

bool GameServer::Flush(double seconds) {
    return impl_->transport->Flush(seconds);
}

}  // namespace dravelin
