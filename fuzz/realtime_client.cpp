// The game's realtime client as a broken or hostile relay could feed it: a fake relay on loopback admits the game
// and seats it in a room with one other player, then sends it the input's messages. The input is a list of steps, each
// an operation byte and, for a message, a length (one byte; 255 means that two more give it, low byte first) and that
// many bytes. The operation's low bit picks the channel (reliable or states); the next two say what happens: 0 the
// message goes, 1 frames pass (the length byte's worth), 2 the relay drops the connection, 3 the game pauses or resumes
// its message queue, as it does while a scene loads.
//
// Whatever came, no callback may have thrown and every networked copy keeps a pose made of numbers; once the room is
// left, no copy of another player's object is left behind.
#include <enet/enet.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <span>
#include <string>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "fuzz_target.h"
#include "net/realtime/enet_library.h"
#include "net/realtime/message.h"
#include "net/realtime/scene/network_transform.h"
#include "net/realtime/scene/network_view.h"
#include "net/realtime/scene/realtime.h"
#include "net/realtime/state_stream.h"

namespace {

using namespace dravelin;
using realtime::Message;
using realtime::MessageKind;
using realtime::Value;

constexpr double kFrameSeconds = 1.0 / 60;
constexpr auto kPatience = std::chrono::seconds(5);
constexpr std::uint8_t kLongLength = 255;
constexpr int kLocalActor = 2;
constexpr int kOtherActor = 1;

bool IsNumber(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsNumber(Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// A car's observed values besides its pose.
class Probe : public RealtimeCallbacks {
public:
    static inline int alive = 0;

    void OnSerializeView(realtime::StateStream& stream, const SerializeInfo&) override {
        stream.Serialize(speed_);
        stream.Serialize(gear_);
        stream.Serialize(name_);
    }

private:
    void OnCreate() override {
        ++alive;
        Object().Get<NetworkView>()->RegisterRpc<int, float>("Hit", this, [](int, float, const realtime::RpcInfo&) {});
    }
    void OnDestroy() override { --alive; }
    void OnUpdate() override {
        if (!IsNumber(Object().Position()) || !IsNumber(Object().Rotation())) {
            fuzz::Fail("a networked copy took a pose that is not a number");
        }
    }

    float speed_ = 0;
    std::int32_t gear_ = 0;
    std::string name_;
};

// A race scene's handler, a scene view with calls of every argument type.
class Handler : public RealtimeCallbacks {
    void OnCreate() override {
        NetworkView& view = *Object().Get<NetworkView>();
        view.RegisterRpc<int>("Won", this, [](int, const realtime::RpcInfo&) {});
        view.RegisterRpc<std::string, bool>("Said", this, [](const std::string&, bool, const realtime::RpcInfo&) {});
        view.RegisterRpc<>("Start", this, [](const realtime::RpcInfo&) {});
    }
};

void RegisterContent() {
    Template::Register(
        "Probe",
        [](SceneObject& root) {
            NetworkView& view = root.Add<NetworkView>();
            view.observed = {Ref<RealtimeCallbacks>(&root.Add<NetworkTransform>()),
                             Ref<RealtimeCallbacks>(&root.Add<Probe>())};
        },
        "Cars/Probe");
    Template::Register(
        "Bare", [](SceneObject&) {}, "Cars/Bare");
    Scenes::Register({"Menu", 1, [] {}});
    Scenes::Register({"HighwaySunny", 2, [] {
                          SceneObject& handler = SceneObject::Create("Handler");
                          handler.Add<NetworkView>().sceneViewId = 1;
                          handler.Add<Handler>();
                      }});
}

// The relay's end: one peer at a time, greeted at once, its answer to the challenge taken as proof.
class FakeRelay {
public:
    FakeRelay() {
        realtime::EnsureEnetLibrary();
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        address.port = 0;
        host_ = enet_host_create(&address, 4, realtime::kChannelCount, 0, 0);
        if (!host_) fuzz::Fail("the fake relay cannot listen");
    }
    ~FakeRelay() { enet_host_destroy(host_); }

    int Port() const { return host_->address.port; }
    bool Welcomed() const { return peer_ && welcomed_; }

    void Poll() {
        ENetEvent event;
        while (enet_host_service(host_, &event, 0) > 0) {
            switch (event.type) {
                case ENET_EVENT_TYPE_CONNECT:
                    if (peer_) enet_peer_reset(peer_);
                    peer_ = event.peer;
                    welcomed_ = false;
                    Send({MessageKind::Challenge, {Value(std::string(32, 'n'))}}, true);
                    break;
                case ENET_EVENT_TYPE_RECEIVE: {
                    const std::optional<Message> message =
                        realtime::DecodeMessage({event.packet->data, event.packet->dataLength});
                    enet_packet_destroy(event.packet);
                    if (event.peer == peer_ && message && message->kind == MessageKind::Hello && !welcomed_) {
                        welcomed_ = true;
                        Send({MessageKind::Welcome, {Value(2)}}, true);
                    }
                    break;
                }
                case ENET_EVENT_TYPE_DISCONNECT:
                    if (event.peer == peer_) peer_ = nullptr;
                    break;
                case ENET_EVENT_TYPE_NONE:
                    break;
            }
        }
        enet_host_flush(host_);
    }

    void Send(const Message& message, bool reliable) { SendBytes(realtime::EncodeMessage(message), reliable); }

    void SendBytes(std::span<const std::uint8_t> bytes, bool reliable) {
        if (!peer_) return;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        if (enet_peer_send(peer_, reliable ? realtime::kReliableChannel : realtime::kStateChannel, packet) != 0) {
            enet_packet_destroy(packet);
        }
        enet_host_flush(host_);
    }

    void Drop() {
        if (!peer_) return;
        enet_peer_disconnect_now(peer_, 0);
        peer_ = nullptr;
    }

private:
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    bool welcomed_ = false;
};

struct Game {
    FakeRelay relay;

    Game() {
        Clock::MakeVirtual(DateTime::FromFields({2026, 3, 2, 12, 0, 0}));
        Log::SetConsoleLevel(Log::Level::Error);
        RegisterContent();
        Scenes::Load("HighwaySunny");
        FrameLoop::RunFrame(kFrameSeconds);
        realtime::ClientSettings settings;
        settings.port = relay.Port();
        settings.sharedKey = "unused by the fake relay";
        Realtime::Configure(settings);
        Realtime::SetAllowLists({"Cars/"}, {"HighwaySunny", "Menu"});
        Realtime::SetAutomaticallySyncScene(true);
        FrameLoop::At(Phase::Network).Subscribe([this] { relay.Poll(); });
    }

    template <class Condition>
    bool Until(Condition condition) {
        const auto end = std::chrono::steady_clock::now() + kPatience;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            FrameLoop::RunFrame(kFrameSeconds);
        }
        return true;
    }

    // Admitted and in a room with the other player, whatever the last input left.
    void Seat() {
        if (!Realtime::IsConnected()) {
            Until([] { return Realtime::State() == realtime::ConnectionState::Disconnected; });
            Realtime::SetMessageQueueRunning(true);
            if (!Realtime::ConnectUsingSettings()) fuzz::Fail("the game cannot connect again");
        }
        if (!Until([this] { return relay.Welcomed() && Realtime::IsConnectedAndReady(); })) {
            fuzz::Fail("the game did not reach the relay again");
        }
        const Value::List players{Value(Value::List{Value(kOtherActor), Value("Host"), Value(Value::List{})}),
                                  Value(Value::List{Value(kLocalActor), Value("Guest"), Value(Value::List{})})};
        relay.Send({MessageKind::RoomJoined,
                    {Value("Room_1"), Value(2), Value(true), Value(true), Value(kOtherActor), Value(kLocalActor),
                     Value(Value::List{}), Value(players)}},
                   true);
        if (!Until([] { return Realtime::InRoom(); })) fuzz::Fail("the game did not take its seat in a room");
    }

    void Run(std::span<const std::uint8_t> input) {
        std::size_t at = 0;
        while (at < input.size()) {
            const std::uint8_t operation = input[at++];
            const bool reliable = (operation & 1) == 0;
            switch ((operation >> 1) % 4) {
                case 0: {
                    std::size_t length = at < input.size() ? input[at++] : 0;
                    if (length == kLongLength && at + 2 <= input.size()) {
                        length = input[at] | (std::size_t{input[at + 1]} << 8);
                        at += 2;
                    }
                    length = std::min(length, input.size() - at);
                    relay.SendBytes(input.subspan(at, length), reliable);
                    at += length;
                    Frames(1);
                    break;
                }
                case 1:
                    Frames(at < input.size() ? input[at++] : 1);
                    break;
                case 2:
                    relay.Drop();
                    Frames(1);
                    break;
                default:
                    Realtime::SetMessageQueueRunning(!Realtime::IsMessageQueueRunning());
                    break;
            }
        }
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            // A moment for loopback, so that what was sent has come before the frame reads it.
            std::this_thread::sleep_for(std::chrono::microseconds(50));
            FrameLoop::RunFrame(kFrameSeconds);
        }
    }

    // The relay tells the game that it is out of the room; then no copy may stay.
    void Leave() {
        Realtime::SetMessageQueueRunning(true);
        if (Realtime::IsConnected()) {
            relay.Send({MessageKind::RoomLeft, {Value(false)}}, true);
            Until([] { return !Realtime::InRoom() || !Realtime::IsConnected(); });
        }
        Frames(2);
        if (Probe::alive != 0) fuzz::Fail("copies of another player's objects outlived the room");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    game.Seat();
    game.Run({data, size});
    game.Leave();
    if (CaughtCount() != 0) fuzz::Fail("a callback threw");
    return 0;
}
