#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "game/common/singleton_behaviour.h"

namespace dravelin {

// The record side of a car purchase, and the garage's start-up.
class GarageManager : public SingletonBehaviour<GarageManager> {
public:
    Ref<SceneObject> currentButton;
    bool carBuyed = false;
    int selectCarIndex = -2;
    bool firstGarage = true;
    // For the development tools below.
    Ref<SceneObject> currentCar, target;
    Vec3 offset{};
    int layerInt = 0;
    bool _isLoadAllCars = false;

    Event<> carChanged;

    // Records a bought car: owned, a fresh customisation record, current, fuelled, saved and uploaded. The price must
    // have been taken already, so that no saved or uploaded record holds the car without it.
    void AddCar(const std::string& carName);

    void FirstCarSpawn(bool carBuyed, const std::string& carName);
    void ShowCar(const std::string& carName, bool isCurrent, SceneObject* currentSelectButton);
    void CarChanged();

    // Development tools, for scene wiring and for trying the garage out.
    // Puts the car at the target, offset, when it has moved off it by a whole metre across.
    void CarPositon();
    void LoadAllCars();
    void UnLoadAllCars();
    void SetCash(int cash);       // Saved.
    void DatabaseCash(int cash);  // Not saved.
    void AddCarr();
    void GetCars() const;
    void LoadCars() const;
    // The last `count` days of the daily reward, up to day 737940.
    void SetDailyRewardCounterToDatabase(int count);
    // Logs every object on layer `layerInt`.
    void FindLayer() const;

private:
    static constexpr const char* kAllCarsScene = "AllCars";
    static constexpr int kLastRewardDay = 737940;
    Routine LoadAllCarsRoutine();

protected:
    // Neither the duplicate check nor the unregistration of the base runs for it.
    void OnCreate() override {}
    void OnDestroy() override {}
    void OnStart() override;
};

}  // namespace dravelin
