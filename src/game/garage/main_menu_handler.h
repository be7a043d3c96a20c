#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace dravelin {

class CarController;

// The showroom of the main menu: every catalogue car as a model that is shown one at a time, browsing, buying and
// choosing a car, the menu's panels, and the choice of scene, mode and online race for the next start. Its presence
// tells other features that they run in the showroom.
class ZD_MainMenuHandler : public Component {
public:
    static constexpr std::string_view kSelectedScene = "SelectedScene";
    static constexpr std::string_view kSelectedModeIndex = "SelectedModeIndex";
    static constexpr std::string_view kMultiplayer = "Multiplayer";
    static constexpr std::string_view kSoundtrackName = "Main Menu Soundtrack";

    // The handler of the loaded showroom, or none.
    static Ref<ZD_MainMenuHandler> Instance();

    Ref<SceneObject> carSpawnLocation;
    std::vector<Ref<SceneObject>> createdCars;
    Ref<CarController> currentCar;
    Ref<SceneObject> currentApplier;  // The object of the shown car's modification applier.
    int carIndex = 0;
    Ref<SceneObject> optionsMenu, carSelectionMenu, modsSelectionMenu, sceneSelectionMenu, creditsMenu, loadingScreen;
    Ref<SceneObject> storeMenu;
    Ref<Slider> loadingBar;
    std::shared_ptr<SceneLoad> async;
    Ref<SceneObject> buyCarButton;
    Ref<Text> priceLabel;  // The buy button's price.
    Ref<SceneObject> goldPrice, cashPrice;
    Ref<SceneObject> selectCarButton;
    Ref<SceneObject> modCarPanel;
    Ref<Text> vehicleNameText;
    Ref<Text> bestScoreOneWay, bestScoreTwoWay, bestScoreTimeLeft, bestScoreBomb;
    Ref<AudioSource> mainMenuSoundtrack;
    std::map<std::string, Ref<SceneObject>> createdSceneCars;
    Ref<SceneObject> multiplayerMenu;

    // Shows that panel alone.
    void EnableMenu(SceneObject* activeMenu);
    void CreateCars(bool onUserDataReceived);
    void CreateCarsTest() { CreateCars(true); }
    void SpawnCar(bool isChange);
    void ApplyCurrentCarCustomization();
    void PositiveCarIndex();
    void NegativeCarIndex();
    void SelectCarIndex(int index);
    // Makes the shown car the current one, if it is owned.
    void SelectCar();
    void ShowBuyConfirmPanel();
    void BuyCar();
    void BestScores();
    void SelectScene(const std::string& levelName);
    void SelectMode(int modeIndex);
    void StartRace();
    void SetMultiplayer(bool state);
    // The player record was replaced: the showroom follows it.
    void UserDataReceived();
    void QuitGame();

    const std::string& ShownCarName() const;
    // In the showroom, the car on display is not the current car.
    static bool ShowsAnotherCar();
    bool ShownCarOwned() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    void PlaySoundtrack();
    void FindCurrentCarIndex();
    void ShowPrice();

    std::string spawnedName_;  // The car that the last SpawnCar put on display.
};

}  // namespace dravelin
