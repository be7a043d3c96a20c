// Draws contact sheets of the car models: every catalogue car from the front and the rear, the traffic library, or one
// car in its four paint finishes; or lays screenshots out two abreast, each at half its size.
// Usage: dravelin-contact-sheet cars|traffic|finishes [INDEX]|car NAME|cockpit NAME|dressed NAME|pictures PNG...
// OUT.png
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <stb/stb_image.h>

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

using namespace dravelin;

namespace {

constexpr int kTileWidth = 480;
constexpr int kTileHeight = 300;

struct View {
    Vec3 eye;
    Vec3 target;
    float fieldOfView;
};

struct Sheet {
    int columns;
    int rows;
    Image image;

    Sheet(int c, int r) : columns(c), rows(r) {
        image.width = c * kTileWidth;
        image.height = r * kTileHeight;
        image.rgba.assign(static_cast<size_t>(image.width * image.height * 4), 0);
    }

    void Put(int index, const Image& tile) {
        const int cx = index % columns, cy = rows - 1 - index / columns;
        for (int y = 0; y < tile.height; ++y)
            for (int x = 0; x < tile.width; ++x)
                for (int k = 0; k < 4; ++k)
                    image.rgba[static_cast<size_t>(((cy * kTileHeight + y) * image.width + cx * kTileWidth + x) * 4 +
                                                   k)] = tile.rgba[static_cast<size_t>((y * tile.width + x) * 4 + k)];
    }
};

class Studio {
public:
    Studio() {
        target_ = RenderTarget::Make(kTileWidth, kTileHeight, 4);
        SceneObject& eye = SceneObject::Create("Sheet Camera");
        camera_ = &eye.Add<Camera>();
        camera_->target = target_;
        camera_->farClip = 400;
        SceneObject& sun = SceneObject::Create("Sun");
        sun.SetRotation(Quat::LookRotation(Vec3{0.45f, -0.62f, 0.55f}.Normalized()));
        auto& light = sun.Add<Light>();
        light.type = LightType::Directional;
        light.intensity = 1.3f;
        light.color = Color::Hex(0xFFF1DC);
        light.shadows = true;
        SceneObject& ground = SceneObject::Create("Ground");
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
        t.SetRotation(Quat::LookRotation((view.target - view.eye).Normalized()));
        camera_->fieldOfView = view.fieldOfView;
        camera_->Render();
        return target_->ReadPixels();
    }

private:
    std::shared_ptr<RenderTarget> target_;
    Camera* camera_ = nullptr;
};

// A drivable car stands as its simulation holds it at rest: the root at the wheels' middles, each wheel hanging at half
// its travel. The bomb stays off, as outside its mode.
SceneObject& Place(const std::string& name) {
    constexpr float kRestDrop = 0.1f;
    SceneObject& car = Resources::Load<const Template>(name)->Instantiate();
    if (const Ref<SceneObject> bomb = car.FindChild("Exterior/Bomb")) bomb->SetActive(false);
    if (car.FindChild("Wheel Colliders")) {
        const CarShape* shape = FindCatalogueCar(name);
        car.SetPosition({0, shape ? shape->wheelRadius : 0.33f, 0});
        for (const char* wheel : {"FL", "FR", "RL", "RR"})
            if (const Ref<SceneObject> model = car.FindChild(std::string("Wheels/") + wheel + "/Model"))
                model->SetLocalPosition({0, -kRestDrop, 0});
    }
    return car;
}

// Three-quarter views that frame a car of that length and height.
View Front(float length, float height) {
    const float reach = std::max(length * 1.06f, height * 3.3f);
    return {{reach * 0.95f, 1.55f + height * 0.2f, reach * 1.05f}, {0, height * 0.45f, 0.1f}, 27};
}

View Rear(float length, float height) {
    const float reach = std::max(length * 1.06f, height * 3.3f);
    return {{-reach * 0.95f, 1.7f + height * 0.2f, -reach * 1.05f}, {0, height * 0.47f, -0.1f}, 27};
}

// A PNG at half its size, rows from the bottom up as the sheets hold them; empty when it cannot be read.
Image HalfOf(const std::string& path) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    Image half;
    if (!pixels) return half;
    half.width = width / 2;
    half.height = height / 2;
    half.rgba.resize(static_cast<size_t>(half.width * half.height * 4));
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int k = 0; k < 4; ++k) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) sum += pixels[((2 * y + dy) * width + 2 * x + dx) * 4 + k];
                half.rgba[static_cast<size_t>(((half.height - 1 - y) * half.width + x) * 4 + k)] =
                    static_cast<std::uint8_t>(sum / 4);
            }
    stbi_image_free(pixels);
    return half;
}

// The pictures two abreast, in the order given, on a sheet as large as the largest of them needs.
int Pictures(const std::vector<std::string>& paths, const std::string& out) {
    std::vector<Image> tiles;
    int width = 0, height = 0;
    for (const std::string& path : paths) {
        tiles.push_back(HalfOf(path));
        if (tiles.back().rgba.empty()) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            return 1;
        }
        width = std::max(width, tiles.back().width);
        height = std::max(height, tiles.back().height);
    }
    const int columns = std::min<int>(2, static_cast<int>(tiles.size()));
    const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
    Image sheet;
    sheet.width = columns * width;
    sheet.height = rows * height;
    sheet.rgba.assign(static_cast<size_t>(sheet.width * sheet.height * 4), 0);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const int left = static_cast<int>(i) % columns * width;
        const int bottom = (rows - 1 - static_cast<int>(i) / columns) * height;
        const Image& tile = tiles[i];
        for (int y = 0; y < tile.height; ++y)
            std::copy_n(tile.rgba.begin() + static_cast<std::ptrdiff_t>(y * tile.width * 4), tile.width * 4,
                        sheet.rgba.begin() + static_cast<std::ptrdiff_t>(((bottom + y) * sheet.width + left) * 4));
    }
    return WritePng(out, sheet) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: dravelin-contact-sheet cars|traffic|finishes|car NAME|pictures PNG... OUT.png\n");
        return 2;
    }
    const std::string what = argv[1];
    const std::string out = argv[argc - 1];
    if (what == "pictures") return Pictures({argv + 2, argv + argc - 1}, out);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    KeepHeapMapped();
    Window::Open({"sheet", 64, 64, true});
    Renderer::Initialize();
    Renderer::SetDrawingEnabled(false);
    Quality::SetLevel(Quality::kLevelCount - 1);
    RegisterCars();
    Studio studio;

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
        const Vec3 eye = car.FindChild("Interior/Cockpit Camera")->Position();
        Sheet sheet(1, 1);
        sheet.Put(0, studio.Shoot({eye, eye + Vec3{0, -0.12f, 1}, 60}));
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
        Sheet sheet(4, 4);
        SceneObject& spoilers = *car.FindChild("Exterior/Spoilers");
        SceneObject& neons = *car.FindChild("Exterior/Neons");
        for (int i = 0; i < spoilers.ChildCount(); ++i) {
            for (int k = 0; k < spoilers.ChildCount(); ++k) spoilers.Child(k).SetActive(k == i);
            for (int k = 0; k < neons.ChildCount(); ++k) neons.Child(k).SetActive(k == i % neons.ChildCount());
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
    if (what == "car" && argc > 3)
        cars.push_back({argv[2], FindCatalogueCar(argv[2]) ? FindCatalogueCar(argv[2])->length : 4.5f});

    Image image;
    if (what == "finishes") {
        const CarShape& shape = CatalogueCars()[argc > 3 ? std::atoi(argv[2]) : 5];
        Sheet sheet(2, 2);
        SceneObject& car = Place(shape.name);
        auto& shell = *car.FindChild("Exterior/Body Paint")->Get<MeshRenderer>();
        for (int finish = 0; finish < 4; ++finish) {
            shell.materials[0] = PaintMaterial(shape.paint, finish);
            sheet.Put(finish, studio.Shoot(Front(shape.length, shape.roof.At(0))));
        }
        image = sheet.image;
    } else {
        const int columns = what == "car" ? 2 : 6;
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
    const bool ok = WritePng(out, image);
    Renderer::Shutdown();
    Window::Close();
    return ok ? 0 : 1;
}
