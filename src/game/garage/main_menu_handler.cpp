/*
 * Runs the showroom: it builds one model for each catalogue car, keeps them switched off at the
 * spawn point and turns on the one at carIndex. Browsing, buying and a replaced player record all
 * end in SpawnCar, which brings the buttons, price, name and modifications in line with that
 * index. carIndex, createdCars and the catalogue's order share one numbering, so a car that fails
 * to load leaves a gap rather than shifting the others. The player record decides what is owned
 * and which car is current, while scene, mode and online choice pass to the race through
 * preferences.
 */
#include "game/garage/main_menu_handler.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/lookup.h"
#include "engine/scene/resources.h"
#include "game/car/car_customization.h"
#include "game/common/create_audio_source.h"
#include "game/common/info_displayer.h"
#include "game/common/popup_controller.h"
#include "game/common/roadwisp_properties.h"
#include "game/common/zd_api.h"
#include "game/garage/car_customization_material.h"
#include "game/garage/garage_hooks.h"
#include "game/garage/garage_manager.h"
#include "game/garage/mod_applier.h"
#include "game/garage/mod_handler.h"
#include "game/garage/player_cars.h"
#include "game/record/car_display_names.h"
#include "game/record/database.h"
#include "game/record/game_config.h"
#include "vehicle/car_controller.h"

namespace dravelin {
namespace {

constexpr int kMenuFrameRate = 60;
constexpr float kDefaultMasterVolume = 1;
constexpr float kDefaultMusicVolume = 0.35f;
constexpr int kTestingCurrency = 1000000;
constexpr const char* kBuyFor = "BUY FOR\n";
constexpr const char* kBestScore = "BEST SCORE\n";

Ref<ZD_MainMenuHandler> cachedInstance;

struct Price {
    bool inGold = false;
    int amount = 0;
};

// A car outside the catalogue's columns costs nothing and cannot be bought.
Price PriceOf(int index) {
    // Only the length of the gold column is checked, so both price columns need an entry for each
    // index that it covers. The flag at the index picks the column: true reads the pearl price,
    // false the cash price.
    const auto& gold = GameConfig::GoldCont();
    if (index < 0 || index >= static_cast<int>(gold.size())) return {};
    return gold[index] ? Price{true, GameConfig::CarPearlPrices()[index].Value()}
                       : Price{false, GameConfig::CarPrices()[index].Value()};
}

void SetText(const Ref<Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Prefers the component on the car itself. The search below includes inactive objects, because
// models spend most of their time switched off.
template <class T>
Ref<T> OnCarOrBelow(SceneObject& car) {
    const Ref<T> own = car.Get<T>();
    return own ? own : car.GetInChildren<T>(Search::WithInactive);
}

}  // namespace

Ref<ZD_MainMenuHandler> ZD_MainMenuHandler::Instance() {
    if (!cachedInstance) cachedInstance = FindFirst<ZD_MainMenuHandler>();
    return cachedInstance;
}

// The order of the last four calls matters: SpawnCar needs the index from FindCurrentCarIndex and
// the models from CreateCars. Passing false to SpawnCar shows the car without saving the record or
// touching the garage's page.
void ZD_MainMenuHandler::OnCreate() {
    cachedInstance = this;
    Time::SetScale(1);
    AudioListener::SetVolume(PlainPrefs().GetFloat("MasterVolume", kDefaultMasterVolume));
    AudioListener::SetPaused(false);
    Application::SetTargetFrameRate(kMenuFrameRate);
    PlaySoundtrack();
    const auto settings = ZD_RoadwispProperties::Instance();
    // While the testing flag is on, this overwrites the stored currency each time the showroom is
    // created.
    if (settings && settings->_1MMoneyForTesting) PlainPrefs().SetInt(ZD_API::kCurrencyKey, kTestingCurrency);

    FindCurrentCarIndex();
    CreateCars(false);
    SpawnCar(false);
    EnableMenu(carSelectionMenu.Get());
}

void ZD_MainMenuHandler::OnDestroy() {
    // The check keeps an older handler, destroyed after a newer one has registered, from wiping
    // the newer one's entry.
    if (cachedInstance == this) cachedInstance = nullptr;
}

void ZD_MainMenuHandler::PlaySoundtrack() {
    const auto settings = ZD_RoadwispProperties::Instance();
    // An empty clip list has nothing to pick from, so the menu then stays without music.
    if (!settings || settings->mainMenuClips.empty()) return;
    const AudioClipPtr clip = Random::Game().Pick(settings->mainMenuClips);
    AudioSource& source = ZD_CreateAudioSource::NewAudioSource(
        Object(), std::string(kSoundtrackName), 0, 0, PlainPrefs().GetFloat("MusicVolume", kDefaultMusicVolume), clip,
        true, true, false);
    // Lets the music play on while the listener is paused.
    source.ignoreListenerPause = true;
    mainMenuSoundtrack = &source;
}

// A current car that is unknown or not owned, as a damaged record may hold, gives way to the starter car, which
// every player owns, so that the gauges and the race have a car to go by.
void ZD_MainMenuHandler::FindCurrentCarIndex() {
    carIndex = -1;
    Database& record = Database::Instance();
    const std::string current = record.CurrentCar();
    const auto& order = GameConfig::CarOrder();
    for (int i = 0; i < static_cast<int>(order.size()); ++i) {
        if (order[i] == current) carIndex = i;
    }
    // The index must be found and the car must also be owned. A catalogue car that the record does
    // not list as owned is replaced by the first car, just like an unknown name.
    if (carIndex >= 0 && Contains(record.Cars(), current)) return;
    carIndex = 0;
    // The record is changed without a Save call here. With an empty catalogue it is left alone and
    // carIndex stays 0, for which ShownCarName gives an empty name.
    if (!order.empty()) record.SetCurrentCar(order[0]);
}

// Null hides the listed panels and opens none.
void ZD_MainMenuHandler::EnableMenu(SceneObject* activeMenu) {
    for (const Ref<SceneObject>& menu : {optionsMenu, carSelectionMenu, modsSelectionMenu, sceneSelectionMenu,
                                         creditsMenu, loadingScreen, storeMenu}) {
        Show(menu, false);
    }
    if (activeMenu) activeMenu->SetActive(true);
    // The scores are read from the record each time this panel opens, so a new best shows without
    // further wiring.
    if (activeMenu && activeMenu == modsSelectionMenu.Get()) BestScores();
}

// Models are kept by name in createdSceneCars, so a repeated call reuses them and builds only what
// is absent. The flag decides whether the slot list is kept: false clears it, true keeps it unless
// the catalogue's length has changed.
void ZD_MainMenuHandler::CreateCars(bool onUserDataReceived) {
    const auto& order = GameConfig::CarOrder();
    if (!onUserDataReceived || createdCars.size() != order.size()) createdCars.assign(order.size(), nullptr);
    const Vec3 position = carSpawnLocation ? carSpawnLocation->Position() : Vec3{};
    const Quat rotation = carSpawnLocation ? carSpawnLocation->Rotation() : Quat{};
    for (size_t i = 0; i < createdCars.size(); ++i) {
        const std::string& name = order[i];
        const auto existing = createdSceneCars.find(name);
        if (existing != createdSceneCars.end() && existing->second) {
            createdCars[i] = existing->second;
            continue;
        }
        const auto recipe = Resources::Load<const Template>(name);
        if (!recipe) {
            Log::Error("No car model named {}", name);
            // The slot is skipped rather than removed, so later cars keep their catalogue index.
            // SpawnCar accepts an empty slot and then shows no model.
            continue;
        }
        SceneObject& car = recipe->Instantiate(position, rotation);
        // A display car must not react to driving input or run its engine, so both are turned off
        // before it is first shown.
        if (const Ref<CarController> controller = car.GetInChildren<CarController>(Search::WithInactive)) {
            controller->SetCanControl(false);
            controller->KillEngine();
            controller->SetLowBeam(true);
            controller->SetHighBeam(false);
        }
        // The hook gets the car while it is still active and before it is entered in either list.
        if (GarageHooks::showroomCarCreated) GarageHooks::showroomCarCreated(car);
        // The models all share one spawn pose, so they would stand inside each other if they
        // stayed active. SpawnCar turns on the chosen one.
        car.SetActive(false);
        createdCars[i] = &car;
        createdSceneCars[name] = &car;
    }
}

const std::string& ZD_MainMenuHandler::ShownCarName() const {
    // The result is a reference, so the out-of-range case needs a string that outlives the call.
    static const std::string none;
    const auto& order = GameConfig::CarOrder();
    return carIndex >= 0 && carIndex < static_cast<int>(order.size()) ? order[carIndex] : none;
}

bool ZD_MainMenuHandler::ShowsAnotherCar() {
    const Ref<ZD_MainMenuHandler> showroom = Instance();
    return showroom && showroom->ShownCarName() != Database::Instance().CurrentCar();
}

bool ZD_MainMenuHandler::ShownCarOwned() const {
    return Contains(Database::Instance().Cars(), ShownCarName());
}

void ZD_MainMenuHandler::ShowPrice() {
    const Price price = PriceOf(carIndex);
    Show(goldPrice, price.inGold);
    Show(cashPrice, !price.inGold);
    SetText(priceLabel, kBuyFor + FormatAmount(price.amount));
}

// Puts the car at carIndex on display and refreshes what depends on it. With isChange true, an
// owned car also becomes the current one and the record is saved; a car that is not owned is only
// shown, so browsing never changes the current car to one that the player lacks.
void ZD_MainMenuHandler::SpawnCar(bool isChange) {
    // With five cars an index of 9 becomes 4. With no cars the upper bound would be -1, so it is
    // raised to 0 to keep the clamp's range valid.
    carIndex = std::clamp(carIndex, 0, std::max(0, static_cast<int>(createdCars.size()) - 1));
    const std::string name = ShownCarName();
    Database& record = Database::Instance();
    const std::vector<std::string> owned = record.Cars();
    const bool isOwned = Contains(owned, name);
    if (isChange) {
        for (const std::string& car : owned) {
            if (car != name) continue;
            record.SetCurrentCar(name);
            record.Save(true);
        }
    }

    if (const auto playerCars = ZD_PlayerCars::Instance()) {
        const auto& cars = playerCars->cars;
        // Cars priced below 1 or already flagged as unlocked are passed on each time they are
        // shown. The same index is used in this list, so it has to follow the catalogue's order.
        if (carIndex < static_cast<int>(cars.size()) && (cars[carIndex].price < 1 || cars[carIndex].unlocked)) {
            const auto templates = playerCars->Templates();
            ZD_API::UnlockVehice(templates, carIndex);
        }
    }

    if (isOwned) {
        SetText(priceLabel, "");
        Show(buyCarButton, false);
        Show(selectCarButton, true);
        Show(modCarPanel, true);
    } else {
        if (priceLabel) ShowPrice();
        Show(selectCarButton, false);
        Show(buyCarButton, true);
        Show(modCarPanel, false);
    }

    const Vec3 position = carSpawnLocation ? carSpawnLocation->Position() : Vec3{};
    const Quat rotation = carSpawnLocation ? carSpawnLocation->Rotation() : Quat{};
    // The car on display is switched off and returned to the spawn pose even when it is about to
    // be shown again, so it starts from the same place.
    for (const Ref<SceneObject>& car : createdCars) {
        if (!car || !car->IsActiveSelf()) continue;
        car->SetActive(false);
        car->SetPose(position, rotation);
    }
    const Ref<SceneObject> shown = carIndex < static_cast<int>(createdCars.size()) ? createdCars[carIndex] : nullptr;
    if (shown) shown->SetActive(true);

    if (selectCarButton && selectCarButton->IsActiveSelf() && isChange) {
        record.SetCurrentCar(name);
        record.Save(true);
    }

    // An empty slot clears both references, so the customization step below cannot act on the car
    // shown before.
    currentCar = shown ? shown->GetInChildren<CarController>(Search::WithInactive) : nullptr;
    const Ref<ZD_ModApplier> applier = currentCar ? OnCarOrBelow<ZD_ModApplier>(currentCar->Object()) : nullptr;
    currentApplier = applier ? &applier->Object() : nullptr;
    ApplyCurrentCarCustomization();
    SetText(vehicleNameText, CarDisplayName(name));
    // Only another car closes the garage's page: the same car shown again, as when the record comes back from the
    // server or the garage opens, leaves the page that the player has open.
    const bool anotherCar = name != spawnedName_;
    // Updated after the comparison and on every call, the one from OnCreate included. The first
    // refresh of the same car therefore does not count as another car.
    spawnedName_ = name;
    if (const Ref<ZD_ModHandler> garage = ZD_ModHandler::Instance(); garage && isChange && anotherCar) {
        garage->ChooseClass(nullptr);
        garage->CustoInfo();
    }
}

// Copies the record's entry for the shown car into its model and then has the applier dress it. A
// car without an entry, or without both customization components, keeps the look it has.
void ZD_MainMenuHandler::ApplyCurrentCarCustomization() {
    if (!currentCar) return;
    const std::string name = ShownCarName();
    const CarMap cars = Database::Instance().CarCustomizationInfos();
    const auto found = cars.find(name);
    if (found == cars.end()) return;
    SceneObject& car = currentCar->Object();
    const Ref<CarCustomization> custom = OnCarOrBelow<CarCustomization>(car);
    if (!custom || !OnCarOrBelow<CarCustomizationMaterial>(car)) return;
    // The model's copy of its record follows what the record holds now, a purchase or a tuning included.
    custom->currentCarName = name;
    custom->currentCarProperty = found->second;
    // Dress is called last, once the model holds the new name and properties.
    if (const Ref<ZD_ModApplier> applier = car.GetInParent<ZD_ModApplier>()) applier->Dress();
}

void ZD_MainMenuHandler::PositiveCarIndex() {
    const int count = static_cast<int>(createdCars.size());
    // Wraps from the last car to the first: with three cars, 2 goes to 0. An empty list also gives
    // 0.
    carIndex = carIndex + 1 >= count ? 0 : carIndex + 1;
    SpawnCar(true);
}

void ZD_MainMenuHandler::NegativeCarIndex() {
    const int count = static_cast<int>(createdCars.size());
    // Wraps the other way: with three cars, 0 goes to 2. The lower bound of 0 covers an empty
    // list, where count - 1 is -1.
    carIndex = carIndex - 1 < 0 ? std::max(0, count - 1) : carIndex - 1;
    SpawnCar(true);
}

void ZD_MainMenuHandler::SelectCarIndex(int index) {
    carIndex = std::clamp(index, 0, std::max(0, static_cast<int>(createdCars.size()) - 1));
    SpawnCar(true);
}

void ZD_MainMenuHandler::SelectCar() {
    if (!ShownCarOwned()) return;
    Database::Instance().SetCurrentCar(ShownCarName());
    Database::Instance().Save(true);
}

// The popup takes a gold and a cash amount, and the one that does not apply is passed as 0. BuyCar
// works out the name and price again from carIndex when it runs, so it buys the car on display at
// that moment.
void ZD_MainMenuHandler::ShowBuyConfirmPanel() {
    const Ref<PopupController> popup = PopupController::Instance();
    if (!popup) return;
    const Price price = PriceOf(carIndex);
    popup->NameItem(ToUpper(CarDisplayName(ShownCarName())));
    popup->ShowPopup(price.inGold ? price.amount : 0, price.inGold ? 0 : price.amount,
                     ScreenAction(this, &ZD_MainMenuHandler::BuyCar), nullptr, true);
}

// All the refusals come before the balance changes, so a purchase that is turned down costs
// nothing. With 5000 cash and a price of 3000 the record ends at 2000 and holds the car; a balance
// equal to the price is enough.
void ZD_MainMenuHandler::BuyCar() {
    const std::string name = ShownCarName();
    if (name.empty()) return;
    Database& record = Database::Instance();
    const bool owned = ShownCarOwned();
    const Price price = PriceOf(carIndex);
    SetText(priceLabel, kBuyFor + FormatAmount(price.amount));
    if (owned) {
        Log::Error("Car is already owned!");
        return;
    }
    // Looked up before the debit, because without a garage the car could not be recorded after it
    // had been paid for.
    const Ref<GarageManager> garage = GarageManager::Instance();
    if (!garage) {
        Log::Error("No garage to record {}", name);
        return;
    }
    const int balance = price.inGold ? record.Gold().Value() : record.Cash().Value();
    if (balance < price.amount) {
        if (const Ref<ZD_UIInfoDisplayer> info = ZD_UIInfoDisplayer::Instance()) {
            info->ShowInfo("", "", ZD_UIInfoDisplayer::InfoType::NotEnoughMoney);
        }
        return;
    }
    // The price goes first, so that the save and the upload that record the car also hold its debit.
    if (price.inGold) {
        // Widening one operand makes the subtraction run in 64 bits, where two int values cannot
        // overflow.
        record.SetGold(std::int64_t{record.Gold().Value()} - price.amount);
    } else {
        record.SetCash(std::int64_t{record.Cash().Value()} - price.amount);
    }
    garage->AddCar(name);
    record.Save(true);
    // Raised after AddCar, since the tiles answer by reading the owned cars again to set their
    // locks.
    if (GameConfig::CarBuyedAction.HasListeners()) GameConfig::CarBuyedAction.Raise();
    // Showing the car again swaps the buy button for the select button and makes the new car
    // current.
    SpawnCar(true);
}

void ZD_MainMenuHandler::BestScores() {
    const Database& record = Database::Instance();
    SetText(bestScoreOneWay, kBestScore + std::to_string(record.BestScoreOneWay()));
    SetText(bestScoreTwoWay, kBestScore + std::to_string(record.BestScoreTwoWay()));
    SetText(bestScoreTimeLeft, kBestScore + std::to_string(record.BestScoreTimeAttack()));
    SetText(bestScoreBomb, kBestScore + std::to_string(record.BestScoreBomb()));
}

void ZD_MainMenuHandler::SelectScene(const std::string& levelName) {
    PlainPrefs().SetString(kSelectedScene, levelName);
}

void ZD_MainMenuHandler::SelectMode(int modeIndex) {
    PlainPrefs().SetInt(kSelectedModeIndex, modeIndex);
}

// Leaves the menu for the scene stored by SelectScene. Without a hook the start is allowed. If the
// shown car is not owned, SelectCar changes nothing and the record's current car stays the choice.
void ZD_MainMenuHandler::StartRace() {
    if (GarageHooks::canStartRace && !GarageHooks::canStartRace()) return;
    SelectCar();
    // The showroom starts races alone; an online race is started from its lobby.
    SetMultiplayer(false);
    const std::string scene = PlainPrefs().GetString(kSelectedScene, "");
    async = Scenes::LoadInBackground(scene);
    // The loading screen opens only once a load has begun, so a scene that cannot be loaded leaves
    // the present panel in place.
    if (!async) {
        Log::Error("There is no race scene named \"{}\"", scene);
        return;
    }
    EnableMenu(loadingScreen.Get());
}

// Stores the choice, tells the hook and opens the multiplayer panel only when switching on.
// StartRace can therefore pass false without changing the panels.
void ZD_MainMenuHandler::SetMultiplayer(bool state) {
    PlainPrefs().SetInt(kMultiplayer, state ? 1 : 0);
    if (GarageHooks::setOnline) GarageHooks::setOnline(state);
    if (state && multiplayerMenu) EnableMenu(multiplayerMenu.Get());
}

// The new record may name another current car, so the index is found again before anything is
// shown. Models that already exist are reused.
void ZD_MainMenuHandler::UserDataReceived() {
    FindCurrentCarIndex();
    CreateCars(true);
    SpawnCar(true);
    EnableMenu(carSelectionMenu.Get());
}

void ZD_MainMenuHandler::QuitGame() {
    Application::Quit();
}

void ZD_MainMenuHandler::OnUpdate() {
    // async is empty until StartRace begins a load, and the bar is no longer moved once that load
    // is done.
    if (async && !async->isDone && loadingBar) loadingBar->SetValue(async->progress);
}

}  // namespace dravelin
