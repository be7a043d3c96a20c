// Draws contact sheets of the car models: every catalogue car from the front and the rear, the traffic library, or one
// car in its four paint finishes.
// Usage: dravelin-contact-sheet cars|traffic|finishes [INDEX]|car NAME|cockpit NAME|dressed NAME|dressed-all OUT.png
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/cars/addons.h"
#include "content/cars/car_content.h"
#include "content/cars/car_materials.h"
#include "content/cars/catalogue_cars.h"
#include "content/cars/traffic_library.h"
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "game/garage/wheels_catalogue.h"
#include "screens_sheet.h"
#include "vehicle/car_controller.h"
#include "vehicle/vehicle_tuning.h"

using namespace dravelin;

namespace {

constexpr int kTileWidth = 480;
constexpr int kTileHeight = 300;

struct View {
    Vec3 eye;
    Vec3 target;
    float fieldOfView;
};

// A grid of equal tiles in one RGBA image. All bytes start at 0, so tiles that are never filled
// stay transparent.
struct Sheet {
    int columns;
    int rows;
    Image image;

    Sheet(int c, int r) : columns(c), rows(r) {
        image.width = c * kTileWidth;
        image.height = r * kTileHeight;
        image.rgba.assign(static_cast<size_t>(image.width * image.height * 4), 0);
    }

    // Tiles count from left to right, and the rows are turned over in memory: with 6 columns and 2
    // rows, index 0 goes to cy 1 and index 7 to cx 1, cy 0. The index must be below columns x
    // rows, or cy turns negative, and a tile may not be larger than kTileWidth x kTileHeight.
    void Put(int index, const Image& tile) {
        const int cx = index % columns, cy = rows - 1 - index / columns;
        for (int y = 0; y < tile.height; ++y)
            for (int x = 0; x < tile.width; ++x)
                for (int k = 0; k < 4; ++k)
                    image.rgba[static_cast<size_t>(((cy * kTileHeight + y) * image.width + cx * kTileWidth + x) * 4 +
                                                   k)] = tile.rgba[static_cast<size_t>((y * tile.width + x) * 4 + k)];
    }
};

// Builds the camera, the sun and the ground once; Shoot then changes only the camera, so all tiles
// share one light. It draws whatever stands in the scene, so the caller has to hide one car before
// placing the next.
class Studio {
public:
    Studio() {
        target_ = RenderTarget::Make(kTileWidth, kTileHeight, 4);
        SceneObject& eye = SceneObject::Create("Sheet Camera");
        camera_ = &eye.Add<Camera>();
        camera_->target = target_;
        camera_->farClip = 400;
        SceneObject& sun = SceneObject::Create("Sun");
        // The light's direction has a negative y, so it falls from above and at an angle.
        sun.SetRotation(Quat::LookRotation(Vec3{0.45f, -0.62f, 0.55f}.Normalized()));
        auto& light = sun.Add<Light>();
        light.type = LightType::Directional;
        light.intensity = 1.3f;
        light.color = Color::Hex(0xFFF1DC);
        light.shadows = true;
        SceneObject& ground = SceneObject::Create("Ground");
        // The quad is tipped by 90 degrees to lie flat as the ground.
        ground.SetLocalRotation(Quat::Euler(90, 0, 0));
        ground.SetLocalScale({120, 120, 1});
        auto road = Material::Make("Lit", "Road");
        road->SetMainColor(Color::Hex(0x4A4C50));
        road->SetFloat("_Smoothness", 0.2f);
        ground.Add<MeshRenderer>(Mesh::Quad(), road);
    }

    Image Shoot(const View& view) {
        Transform& t = camera_->Object();
        t.SetPosition(view.eye);
        // Eye and target must differ, since a vector of length zero gives no direction.
        t.SetRotation(Quat::LookRotation((view.target - view.eye).Normalized()));
        camera_->fieldOfView = view.fieldOfView;
        camera_->Render();
        return target_->ReadPixels();
    }

private:
    std::shared_ptr<RenderTarget> target_;
    // A plain pointer to the component on the camera's scene object; the studio does not free it.
    Camera* camera_ = nullptr;
};

// A drivable car stands as its simulation holds it at rest: the root at the wheels' middles, each wheel hanging at half
// its travel. The bomb stays off, as outside its mode.
SceneObject& Place(const std::string& name) {
    constexpr float kRestDrop = 0.1f;
    SceneObject& car = Resources::Load<const Template>(name)->Instantiate();
    if (const Ref<SceneObject> bomb = car.FindChild("Exterior/Bomb")) bomb->SetActive(false);
    // A model without this child keeps the position it was instantiated with.
    if (car.FindChild("Wheel Colliders")) {
        const CarShape* shape = FindCatalogueCar(name);
        // A name that the catalogue does not know gets a wheel radius of 0.33.
        car.SetPosition({0, shape ? shape->wheelRadius : 0.33f, 0});
        for (const char* wheel : {"FL", "FR", "RL", "RR"})
            if (const Ref<SceneObject> model = car.FindChild(std::string("Wheels/") + wheel + "/Model"))
                model->SetLocalPosition({0, -kRestDrop, 0});
    }
    return car;
}

// Three-quarter views that frame a car of that length and height.
View Front(float length, float height) {
    // The larger of two distances wins, so that both long and tall vehicles fit. Length 4.5 and
    // height 1.4 give max(4.77, 4.62) = 4.77; at a height of 3 the second term gives 9.9.
    const float reach = std::max(length * 1.06f, height * 3.3f);
    return {{reach * 0.95f, 1.55f + height * 0.2f, reach * 1.05f}, {0, height * 0.45f, 0.1f}, 27};
}

// Takes the same distance as Front but negates x and z, so the camera stands at the opposite
// corner, a little higher.
View Rear(float length, float height) {
    const float reach = std::max(length * 1.06f, height * 3.3f);
    return {{-reach * 0.95f, 1.7f + height * 0.2f, -reach * 1.05f}, {0, height * 0.47f, -0.1f}, 27};
}

// Car `index` with a spoiler, a neon, the siren on every other car, decals on all four sides and a rim of the
// garage: each car dressed differently.
void DressFully(SceneObject& car, int index) {
    SceneObject& spoilers = *car.FindChild("Exterior/Spoilers");
    // Exactly one spoiler stays on, chosen by the remainder: index 7 among 5 spoilers shows child
    // 2. There must be at least one child, or the remainder divides by zero.
    for (int k = 0; k < spoilers.ChildCount(); ++k) spoilers.Child(k).SetActive(k == index % spoilers.ChildCount());
    // In the body's colour, as the garage paints it.
    const auto paint = car.FindChild("Exterior/Body Paint")->Get<MeshRenderer>()->materials.front();
    if (const Ref<MeshRenderer> spoiler = spoilers.Child(index % spoilers.ChildCount()).Get<MeshRenderer>())
        spoiler->materials.front() = paint;
    SceneObject& neons = *car.FindChild("Exterior/Neons");
    for (int k = 0; k < neons.ChildCount(); ++k) neons.Child(k).SetActive(k == index % neons.ChildCount());
    car.FindChild("Exterior/Sirens/Siren")->SetActive(index % 2 == 0);
    const auto& decals = DecalMaterials();
    int slot = 0;
    for (const char* side : {"Decal Front", "Decal Back", "Decal Left", "Decal Right"}) {
        // Front and back share one decal, and the two sides take the one five places further on,
        // wrapping round the list: with 10 decals, car 8 gets decal 8 and decal 13 % 10 = 3.
        const size_t decal = static_cast<size_t>(index + (slot < 2 ? 0 : 5)) % decals.size();
        car.FindChild(std::string("Exterior/Decals/") + side + "/Decal Mesh")->Get<MeshRenderer>()->materials = {
            decals[decal]};
        ++slot;
    }
    const ZD_Wheels& rims = ZD_Wheels::Instance();
    const Ref<CarController> controller = car.Get<CarController>();
    // Without a rim or a controller the car keeps the wheels it has.
    if (const Template* rim = rims.Rim(index % static_cast<int>(rims.wheels.size())); rim && controller)
        VehicleTuning::ChangeWheels(*controller, *rim, false);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: dravelin-contact-sheet cars|traffic|dressed-all OUT.png\n"
                     "       dravelin-contact-sheet finishes [INDEX] OUT.png\n"
                     "       dravelin-contact-sheet car|cockpit|dressed NAME OUT.png\n"
                     "       dravelin-contact-sheet screens COLUMNS WIDTH OUT.png SHOT.png...\n");
        return 2;
    }
    // This command works on pictures that exist already, so it leaves before the window and the
    // renderer are opened. Six arguments mean at least one shot.
    if (std::string(argv[1]) == "screens") {
        if (argc < 6) return 2;
        return WriteScreensSheet(std::atoi(argv[2]), std::atoi(argv[3]), argv[4],
                                 std::vector<std::string>(argv + 5, argv + argc));
    }
    const std::string what = argv[1];
    // The output comes last in all the commands below, whether or not a NAME or INDEX stands
    // before it. With three arguments argv[2] is therefore the output, which is why those commands
    // test for argc > 3.
    const std::string out = argv[argc - 1];
    // The final 0 keeps a driver that the environment names already. SDL reads the variable when
    // video starts, so it has to be set before Window::Open.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    KeepHeapMapped();
    Window::Open({"sheet", 64, 64, true});
    Renderer::Initialize();
    Renderer::SetDrawingEnabled(false);
    Quality::SetLevel(Quality::kLevelCount - 1);
    RegisterCars();
    Studio studio;

    // What it takes to load a vehicle by name and to choose its camera distance.
    struct Subject {
        std::string name;
        float length, height;
    };
    std::vector<Subject> cars;
    if (what == "cars")
        for (const CarShape& car : CatalogueCars()) cars.push_back({car.name, car.length, car.roof.At(0)});
    if (what == "traffic")
        for (const TrafficModel& model : TrafficModels())
            cars.push_back({model.templateName, model.shape.length, model.bodySize.y});
    if (what == "cockpit" && argc > 3) {
        SceneObject& car = Place(argv[2]);
        car.FindChild("Exterior")->SetActive(false);
        car.FindChild("Interior")->SetActive(true);
        // Read after Place has set the car's height, so the eye is where the driver's camera
        // stands in the scene.
        const Vec3 eye = car.FindChild("Interior/Cockpit Camera")->Position();
        Sheet sheet(1, 1);
        // Looks ahead along z and slightly down: 0.12 down for 1 ahead is about 7 degrees.
        sheet.Put(0, studio.Shoot({eye, eye + Vec3{0, -0.12f, 1}, 60}));
        // The result is kept in a variable so that the renderer and the window are shut down
        // before the exit code is returned.
        const bool ok = WritePng(out, sheet.image);
        Renderer::Shutdown();
        Window::Close();
        return ok ? 0 : 1;
    }
    if (what == "dressed" && argc > 3) {
        // Every tile one spoiler, with a neon, the siren and decals in turn.
        const CarShape* shape = FindCatalogueCar(argv[2]);
        if (!shape) return 2;
        SceneObject& car = Place(argv[2]);
        // One tile a spoiler, so there is room for 16 of them.
        Sheet sheet(4, 4);
        SceneObject& spoilers = *car.FindChild("Exterior/Spoilers");
        SceneObject& neons = *car.FindChild("Exterior/Neons");
        for (int i = 0; i < spoilers.ChildCount(); ++i) {
            for (int k = 0; k < spoilers.ChildCount(); ++k) spoilers.Child(k).SetActive(k == i);
            for (int k = 0; k < neons.ChildCount(); ++k) neons.Child(k).SetActive(k == i % neons.ChildCount());
            // The siren comes on every third tile while the view changes with every tile, so it is
            // seen from the front (0, 6) and from the rear (3, 9).
            car.FindChild("Exterior/Sirens/Siren")->SetActive(i % 3 == 0);
            for (const char* slot : {"Decal Front", "Decal Back", "Decal Left", "Decal Right"})
                car.FindChild(std::string("Exterior/Decals/") + slot + "/Decal Mesh")->Get<MeshRenderer>()->materials =
                    {DecalMaterials()[static_cast<size_t>(i) % DecalMaterials().size()]};
            sheet.Put(i, studio.Shoot(i % 2 ? Rear(shape->length, shape->roof.At(0))
                                            : Front(shape->length, shape->roof.At(0))));
        }
        const bool ok = WritePng(out, sheet.image);
        Renderer::Shutdown();
        Window::Close();
        return ok ? 0 : 1;
    }
    if (what == "dressed-all") {
        const auto& catalogue = CatalogueCars();
        // Two tiles a car, rounded up to whole rows: 10 cars need 20 tiles, and 25 / 6 gives 4
        // rows.
        Sheet sheet(6, static_cast<int>((catalogue.size() * 2 + 5) / 6));
        int tile = 0;
        for (size_t index = 0; index < catalogue.size(); ++index) {
            const CarShape& shape = catalogue[index];
            SceneObject& car = Place(shape.name);
            DressFully(car, static_cast<int>(index));
            sheet.Put(tile++, studio.Shoot(Front(shape.length, shape.roof.At(0))));
            sheet.Put(tile++, studio.Shoot(Rear(shape.length, shape.roof.At(0))));
            // Place puts the cars on the same spot, so this one must be hidden before the next is
            // shot.
            car.SetActive(false);
        }
        const bool ok = WritePng(out, sheet.image);
        Renderer::Shutdown();
        Window::Close();
        return ok ? 0 : 1;
    }
    // A name outside the catalogue counts as 4.5 long. The height is left at 0, so the length
    // alone sets the camera's distance.
    if (what == "car" && argc > 3)
        cars.push_back({argv[2], FindCatalogueCar(argv[2]) ? FindCatalogueCar(argv[2])->length : 4.5f});

    Image image;
    if (what == "finishes") {
        // The index counts from 0, so without one the sixth car is taken.
        const CarShape& shape = CatalogueCars()[argc > 3 ? std::atoi(argv[2]) : 5];
        Sheet sheet(2, 2);
        SceneObject& car = Place(shape.name);
        auto& shell = *car.FindChild("Exterior/Body Paint")->Get<MeshRenderer>();
        for (int finish = 0; finish < 4; ++finish) {
            // Only the first material changes, on a car that stays in place, so the four tiles
            // differ in their finish alone.
            shell.materials[0] = PaintMaterial(shape.paint, finish);
            sheet.Put(finish, studio.Shoot(Front(shape.length, shape.roof.At(0))));
        }
        image = sheet.image;
    } else {
        // One car fills a single row with its two views; six columns hold three cars a row.
        const int columns = what == "car" ? 2 : 6;
        // Rounds up, so a last row that is only partly filled still gets its space: 7 cars make 14
        // tiles, and 19 / 6 gives 3 rows.
        const int rows = static_cast<int>((cars.size() * 2 + columns - 1) / columns);
        Sheet sheet(columns, rows);
        int index = 0;
        for (const Subject& subject : cars) {
            SceneObject& car = Place(subject.name);
            sheet.Put(index++, studio.Shoot(Front(subject.length, subject.height)));
            sheet.Put(index++, studio.Shoot(Rear(subject.length, subject.height)));
            car.SetActive(false);
        }
        image = sheet.image;
    }
    // The exit code tells whether the picture was written: 0 for success and 1 for failure, while
    // 2 stands for wrong arguments.
    const bool ok = WritePng(out, image);
    Renderer::Shutdown();
    Window::Close();
    return ok ? 0 : 1;
}
