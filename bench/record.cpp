// The player record is read every frame by the garage and the race, so its reads must stay cheap.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/host/data_folder.h"
#include "engine/prefs/preference_store.h"
#include "game/record/database.h"
#include "game/record/game_config.h"

namespace dravelin {
namespace {

// Every car of the catalogue, each painted, tinted and fitted with parts.
void StoreFullGarage() {
    CarMap cars;
    for (const std::string& name : GameConfig::Cars()) {
        CarProperty& car = cars[name];
        car.carName = name;
        car.carBodyColor = std::vector<float>{0.8f, 0.1f, 0.1f, 1, 2};
        car.carGlassColor = std::vector<float>{0, 0, 0, 0.6f};
        car.carJant = {0, 1, 2, 3};
        car.carSpoiler = {1, 5};
        car.carNeon = {2};
        car.currentCarJant = 2;
        car.carCurrentPowerLvl = 4;
    }
    Database::Instance().SetCarCustomizationInfos(cars);
}

void ReadCarMap(benchmark::State& state) {
    StoreFullGarage();
    for (auto _ : state) {
        CarMap cars = Database::Instance().CarCustomizationInfos();
        benchmark::DoNotOptimize(cars);
    }
}
BENCHMARK(ReadCarMap)->Unit(benchmark::kMicrosecond);

// What a purchase does: read the map, change one car, write it back.
void ChangeOneCar(benchmark::State& state) {
    StoreFullGarage();
    int level = 0;
    for (auto _ : state) {
        Database::Instance().ChangeCarProperty("Coupe",
                                               [&](CarProperty& car) { car.carCurrentBrakeLvl = ++level % 5; });
    }
}
BENCHMARK(ChangeOneCar)->Unit(benchmark::kMicrosecond);

void ReadCash(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Database::Instance().Cash().Value());
}
BENCHMARK(ReadCash);

void ReadOwnedCars(benchmark::State& state) {
    Database::Instance().SetCars(GameConfig::Cars());
    for (auto _ : state) benchmark::DoNotOptimize(Database::Instance().Cars());
}
BENCHMARK(ReadOwnedCars);

}  // namespace
}  // namespace dravelin

int main(int argc, char** argv) {
    std::string folder = (std::filesystem::temp_directory_path() / "dravelin-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) return 1;
    dravelin::DataFolder::Open(folder);
    dravelin::OpenPreferenceStores();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
