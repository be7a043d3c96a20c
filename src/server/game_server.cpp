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

struct Session {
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
    GameServerOptions options;
    ServerStore store;
    Presence presence;
    std::map<socket_io::ConnectionId, Session> sessions;
    std::optional<socket_io::Server> transport;

    explicit Impl(GameServerOptions chosen) : options(std::move(chosen)), store(options.databasePath) {
        if (options.tokenKey.empty()) throw std::runtime_error("the game server needs a token key");
        socket_io::ServerOptions wire;
        wire.address = options.address;
        wire.port = options.port;
        wire.maxMessageBytes = options.maxMessageBytes;
        socket_io::ServerHandlers handlers;
        handlers.opened = [this](socket_io::ConnectionId id) { Opened(id); };
        handlers.closed = [this](socket_io::ConnectionId id) { sessions.erase(id); };
        handlers.event = [this](socket_io::ConnectionId id, const std::string& event, const Json::Array& arguments,
                                std::optional<std::int64_t> ackId) {
            const auto found = sessions.find(id);
            if (found == sessions.end()) return;
            Received(id, found->second, event, arguments.empty() ? Json() : arguments.front(), ackId);
        };
        transport.emplace(wire, std::move(handlers));
    }

    void Opened(socket_io::ConnectionId id) {
        Session& session = sessions[id];
        session.unverifiedSince = Now();
        session.lastHealthPing = Now();
        OfferToken(id, session, "TEST");
    }

    void OfferToken(socket_io::ConnectionId id, Session& session, std::string_view event) {
        const double now = Now();
        session.nonce = RandomHex(kNonceBytes);
        session.offeredAt = now;
        Json payload(Json::Object{});
        payload.Set("sid", session.nonce);
        payload.Set("iat", static_cast<std::int64_t>(now));
        payload.Set("exp", static_cast<std::int64_t>(now + options.tokenLifetimeSeconds));
        Json greeting(Json::Object{});
        greeting.Set("jwt", SignToken(payload, options.tokenKey));
        transport->Emit(id, event, std::move(greeting));
    }

    Json Verify(socket_io::ConnectionId id, Session& session, const Json& argument) {
        const Json& encrypted = argument["encrypted"];
        const std::optional<Json> payload =
            encrypted.IsText() ? VerifyToken(encrypted.AsText(), options.tokenKey) : std::nullopt;
        // A token is good once, on the connection that it was offered to, and only while it lasts.
        const bool fits = payload && !session.nonce.empty() && (*payload)["sid"] == Json(session.nonce) &&
                          (*payload)["success"] == Json(1) && (*payload)["exp"].IsNumber() &&
                          (*payload)["exp"].AsNumber() > Now();
        if (!fits) {
            Log::Warning("Game server: connection {} failed its verification", id);
            return StatusReply(0, "verification failed");
        }
        session.nonce.clear();
        session.verified = true;
        session.renewalOffered = false;
        session.expires = (*payload)["exp"].AsNumber();
        return StatusReply(1);
    }

    void Received(socket_io::ConnectionId id, Session& session, const std::string& event, const Json& argument,
                  std::optional<std::int64_t> ackId) {
        if (event == "VERIFICATION") {
            if (ackId) transport->Ack(id, *ackId, Verify(id, session, argument));
            return;
        }
        if (event == "NEW_TOKEN") {
            if (Now() - session.offeredAt >= kTokenAskSeconds) OfferToken(id, session, "VERIFYNEWTOKEN");
            return;
        }
        if (!session.verified) {
            if (ackId) transport->Ack(id, *ackId, StatusReply(kTokenExpired, "token expired"));
            return;
        }
        if (!ackId) {
            if (event == "DELETE_SESSION") ForgetPresence(session);
            return;
        }
        RequestContext context{store, presence, Clock::UtcNow(), session.account};
        Json reply;
        try {
            reply = AnswerRequest(context, event, argument.IsObject() ? argument : Json(Json::Object{}));
        } catch (const std::exception& error) {
            Log::Error("Game server: {} failed: {}", event, error.what());
            reply = StatusReply(0, "server error");
        }
        transport->Ack(id, *ackId, std::move(reply));
    }

    void ForgetPresence(const Session& session) {
        if (!session.account) return;
        if (const auto account = store.Find(*session.account)) presence.erase(account->idNumber);
    }

    void CheckSessions() {
        const double now = Now();
        std::vector<socket_io::ConnectionId> late;
        for (auto& [id, session] : sessions) {
            if (session.verified && now >= session.expires) {
                session.verified = false;
                session.unverifiedSince = now;
            }
            if (session.verified && !session.renewalOffered && session.expires - now <= options.renewBeforeSeconds) {
                session.renewalOffered = true;
                OfferToken(id, session, "VERIFYNEWTOKEN");
            }
            if (session.verified && now - session.lastHealthPing >= options.healthPingSeconds) {
                session.lastHealthPing = now;
                transport->Emit(id, "HEALTH_PING", Json());
            }
            if (!session.verified && now - session.unverifiedSince > options.verifyTimeoutSeconds) late.push_back(id);
        }
        for (const socket_io::ConnectionId id : late) {
            Log::Info("Game server: connection {} was not verified in time", id);
            transport->Drop(id);
        }
    }
};

GameServer::GameServer(GameServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {
    Log::Info("Game server: listening on {} port {}", impl_->options.address, Port());
}

GameServer::~GameServer() = default;

int GameServer::Port() const {
    return impl_->transport->Port();
}

void GameServer::Poll() {
    impl_->transport->Poll();
    impl_->CheckSessions();
}

bool GameServer::Flush(double seconds) {
    return impl_->transport->Flush(seconds);
}

}  // namespace dravelin
