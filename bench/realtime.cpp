// The race relay's two figures: what one player's link carries in a race, and whether one core carries 200 races.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

#include "net/realtime/client.h"
#include "server/relay/race_relay.h"

namespace dravelin {
namespace {

using realtime::Client;
using realtime::RpcTarget;
using realtime::Value;

constexpr const char* kKey = "the key of the bench's relay";
constexpr double kCarRate = 30;
// A player's car: its inputs, gearbox, lights, pose and velocity, and four wheels' motor and brake torques; then
// its look, nineteen values.
constexpr int kCarValues = 33;
constexpr int kLookValues = 19;
// The master's traffic, each car with its pose, velocity, speed and lights: those in sight, and the whole pool of a
// four-lane highway.
constexpr int kTrafficInSight = 16;
constexpr int kTrafficPool = 33;
constexpr int kTrafficValues = 14;
constexpr int kMovingTrafficValues = 3;
constexpr double kTrafficSwitchesPerSecond = 2;

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

Value::List Floats(int count, float seed) {
    Value::List values;
    for (int i = 0; i < count; ++i) values.emplace_back(seed + static_cast<float>(i) * 0.37f);
    return values;
}

struct RaceRoom {
    Client* host = nullptr;
    Client* guest = nullptr;
    int hostCar = 0;
    int guestCar = 0;
    std::vector<int> traffic;
};

class Bench {
public:
    Bench() : relay(RaceRelayOptions("127.0.0.1", 0, kKey)) {}

    Client& Connect(const std::string& name) {
        clients.push_back(std::make_unique<Client>());
        Client& client = *clients.back();
        client.SetNickName(name);
        realtime::ClientSettings settings;
        settings.port = relay.Port();
        settings.sharedKey = kKey;
        client.Connect(settings);
        return client;
    }

    template <class Condition>
    bool Pump(Condition condition, double seconds = 30) {
        const Clock::time_point start = Clock::now();
        while (!condition()) {
            if (Since(start) > seconds) return false;
            PollAll();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    void PollAll() {
        const double before = ThreadCpuSeconds();
        relay.Poll();
        relayCpu += ThreadCpuSeconds() - before;
        for (const auto& client : clients) client->Poll();
    }

    // Two players in a room of their own, each with a car, the host with its traffic.
    bool StartRaces(int count, int trafficCars = kTrafficInSight) {
        std::vector<RaceRoom> made;
        for (int i = 0; i < count; ++i) made.push_back({&Connect("Host"), &Connect("Guest")});
        if (!Pump([&] {
                for (const auto& client : clients)
                    if (!client->IsConnectedAndReady()) return false;
                return true;
            }))
            return false;
        for (int i = 0; i < count; ++i) made[i].host->CreateRoom("Room_" + std::to_string(i), {});
        if (!Pump([&] {
                for (const RaceRoom& race : made)
                    if (!race.host->InRoom()) return false;
                return true;
            }))
            return false;
        for (int i = 0; i < count; ++i) made[i].guest->JoinRoom("Room_" + std::to_string(i));
        if (!Pump([&] {
                for (const RaceRoom& race : made)
                    if (!race.guest->InRoom()) return false;
                return true;
            }))
            return false;
        for (RaceRoom& race : made) {
            race.hostCar =
                Spawn(*race.host, "Plexo Player Vehicles/Skala", {Floats(kCarValues, 1), Floats(kLookValues, 2)});
            race.guestCar =
                Spawn(*race.guest, "Plexo Player Vehicles/Luma", {Floats(kCarValues, 1), Floats(kLookValues, 2)});
            for (int car = 0; car < trafficCars; ++car)
                race.traffic.push_back(Spawn(*race.host, "Plexo Traffic Vehicles/Van", {Floats(kTrafficValues, 3)}));
        }
        races = std::move(made);
        return true;
    }

    static int Spawn(Client& owner, const std::string& path, std::vector<Value::List> state) {
        realtime::SpawnInfo spawn;
        spawn.viewId = owner.AllocateViewId();
        spawn.prefabPath = path;
        spawn.state = std::move(state);
        owner.SendSpawn(spawn);
        return spawn.viewId;
    }

    // Runs the races for that long at their rates; gives the seconds it ran.
    double RunRaces(double seconds, double trafficRate) {
        const Clock::time_point start = Clock::now();
        double nextCar = 0;
        double nextTraffic = 0;
        double nextSwitch = 0;
        int tick = 0;
        int trafficTick = 0;
        while (Since(start) < seconds) {
            const double now = Since(start);
            if (now >= nextCar) {
                nextCar += 1 / kCarRate;
                const float t = static_cast<float>(++tick);
                // A key state a second; in between the car's values change and its look does not.
                const bool key = tick % static_cast<int>(kCarRate) == 1;
                const int number = tick / static_cast<int>(kCarRate) + 1;
                for (const auto& race : races) {
                    for (const auto& [client, car, sign] :
                         {std::tuple(race.host, race.hostCar, 1.0f), std::tuple(race.guest, race.guestCar, -1.0f)}) {
                        if (key)
                            client->SendKeyState(car, number, {Floats(kCarValues, sign * t), Floats(kLookValues, 2)});
                        else
                            client->SendStateChanges(car, number, {Floats(kCarValues, sign * t), std::nullopt});
                    }
                }
            }
            if (now >= nextTraffic) {
                nextTraffic += 1 / trafficRate;
                // A traffic car keeps its lane and speed: between key states only its position changes.
                const bool key = trafficTick % static_cast<int>(trafficRate) == 0;
                const int number = trafficTick / static_cast<int>(trafficRate) + 1;
                ++trafficTick;
                for (const auto& race : races) {
                    for (const int car : race.traffic) {
                        const Value::List values = Floats(kTrafficValues, static_cast<float>(car));
                        if (key) {
                            race.host->SendKeyState(car, number, {values});
                            continue;
                        }
                        Value::List moved(values.size());
                        for (int i = 0; i < kMovingTrafficValues; ++i)
                            moved[i] = Value(static_cast<float>(trafficTick + i));
                        race.host->SendStateChanges(car, number, {moved});
                    }
                }
            }
            if (now >= nextSwitch) {
                nextSwitch += 1 / kTrafficSwitchesPerSecond;
                for (const auto& race : races)
                    race.host->SendRpc(1, "EnableTrafficvehicleRPC", RpcTarget::OthersBuffered,
                                       {Value(race.traffic[static_cast<std::size_t>(tick) % race.traffic.size()])});
            }
            PollAll();
            std::this_thread::sleep_for(std::chrono::microseconds(races.size() > 1 ? 100 : 500));
        }
        return Since(start);
    }

    Relay relay;
    std::vector<std::unique_ptr<Client>> clients;
    std::vector<RaceRoom> races;
    double relayCpu = 0;
};

void LinkOfOnePlayer(int trafficCars, double trafficRate) {
    Bench bench;
    if (!bench.StartRaces(1, trafficCars)) {
        std::printf("realtime link: the race did not start\n");
        return;
    }
    const Client& host = *bench.races[0].host;
    const Client& guest = *bench.races[0].guest;
    const std::uint64_t hostBefore = host.BytesSent() + host.BytesReceived();
    const std::uint64_t guestBefore = guest.BytesSent() + guest.BytesReceived();
    const double seconds = bench.RunRaces(5, trafficRate);
    const double hostRate = static_cast<double>(host.BytesSent() + host.BytesReceived() - hostBefore) / seconds;
    const double guestRate = static_cast<double>(guest.BytesSent() + guest.BytesReceived() - guestBefore) / seconds;
    std::printf(
        "realtime link, %d traffic cars at %.0f a second: master %.1f kB/s, other player %.1f kB/s, both ways "
        "(target under 30)\n",
        trafficCars, trafficRate, hostRate / 1000, guestRate / 1000);
}

void TwoHundredRooms() {
    constexpr int kRooms = 200;
    Bench bench;
    if (!bench.StartRaces(kRooms)) {
        std::printf("realtime relay: the %d rooms did not all start\n", kRooms);
        return;
    }
    bench.relayCpu = 0;
    const double seconds = bench.RunRaces(5, 10);
    std::printf("realtime relay, %d rooms of two in a race: %.0f%% of one core, %d rooms open\n", kRooms,
                100 * bench.relayCpu / seconds, bench.relay.RoomCount());
}

}  // namespace
}  // namespace dravelin

int main() {
    dravelin::LinkOfOnePlayer(dravelin::kTrafficInSight, 10);
    dravelin::LinkOfOnePlayer(dravelin::kTrafficInSight, 30);
    dravelin::LinkOfOnePlayer(dravelin::kTrafficPool, 10);
    dravelin::TwoHundredRooms();
    return 0;
}
