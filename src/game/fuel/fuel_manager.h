#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/common/kq_singleton_behaviour.h"
#include "game/fuel/fuel_event_type.h"
#include "game/record/database.h"

namespace dravelin {

class FuelTimerManager;

// The fuel of every car: spent by races, brought back by timers (also while the game is closed), filled for gold or a
// video. It works on a copy of the record's fuel map, which reaches the record at Save.
class FuelManager : public KQSingletonBehaviourPersistent<FuelManager> {
public:
    static inline Event<const std::string&, FuelEventType> CarFuelChangeEvent;
    // The catch-up already ran in this process.
    static inline bool isStartControl = false;

    FuelMap CarFuelDBInfos;
    Ref<FuelTimerManager> fuelTimerManager;

    // The start gate, for the record's current car.
    bool IsEnoughFuel();
    void ReduceTheFuel(const std::string& car);
    void FillTheFuel(const std::string& car);
    void FillTheFullFuel(const std::string& car);
    bool FuelIsFull(const std::string& car) const;
    // A newly bought car starts full.
    void AddInfoDatabase(const std::string& car);
    // After a server copy of the record was imported.
    void ServerControl();
    void StartFuelControl();
    void GetDB() { CarFuelDBInfos = Database::Instance().CarFuelDBInfos(); }
    // Writes the fuel and the exit date into the record and saves it with a raised save number.
    void Save();
    // The same without the record's save, for a caller that saves the record itself.
    void WriteToRecord();

    // Null when the car has no entry.
    const CarFuelDBInfo* Entry(const std::string& car) const;
    bool IsBelowMax(const std::string& car) const;

protected:
    void OnRegistered() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Save(); }

private:
    void OnFuelEvent(const std::string& car, FuelEventType type);
    void CreateNewDBInfo(const std::string& car);
};

}  // namespace dravelin
