/*
 * Builds the seven traffic vehicles as car shapes and offers each as a template. MakeModels starts
 * a shape from its Proportions through Design, overrides single features, and lets Model measure
 * the body box from the result. TrafficModels makes that list once and keeps it for the run.
 * RegisterTrafficModels hands out pointers into the list, so it must not change or move once made.
 */
#include "content/cars/traffic_library.h"

#include "content/cars/car_model.h"
#include "content/cars/design.h"
#include "engine/scene/template.h"

namespace dravelin {

namespace {

constexpr float kMirrorsMetres = 0.1f;  // What the mirrors add to the body's width.

// The box is measured from the shape as handed in, so overrides of width, length or roof must come
// before this call. Height is the roof at z 0, which suits a body whose roof is highest there. The
// name is kept as a bare pointer and must outlive the list, as a literal does.
TrafficModel Model(TrafficKind kind, const char* name, bool heavy, CarShape shape) {
    return {kind, name, heavy, shape, {shape.width + kMirrorsMetres, shape.roof.At(0), shape.length}};
}

CarShape Truck() {
    Proportions p{7.0f, 2.3f, 0.5f, 1.2f, 1.3f, 0.45f, 1.55f, 1.55f, 0.2f, 0.02f, 2.6f, 3.0f, 0.35f, 1.3f, 0.05f};
    CarShape s = Design("Traffic Truck", p);
    // Replaces the roof that Design made. The points run from tail to nose as z and height: a flat
    // top at 3.1, a drop to about 2.6 for the cab between z 1.2 and 1.4, then the slope down to
    // the nose.
    s.roof = Curve({{-3.5f, 3.05f},
                    {-3.42f, 3.1f},
                    {1.2f, 3.1f},
                    {1.3f, 2.75f},
                    {1.4f, 2.62f},
                    {2.6f, 2.6f},
                    {2.65f, 2.58f},
                    {2.85f, 2.1f},
                    {3.0f, 1.57f},
                    {3.3f, 1.3f}});
    // Far behind the tail of the roof curve at -3.5, so both ends of the rear screen fall outside
    // the body.
    s.rearScreenFoot = s.rearScreenTop = -10;
    s.sideGlassFront = 2.8f;
    s.sideGlassRear = 1.75f;
    s.pillar = 5;
    s.cornerRadius = 0.12f;
    s.tumblehome = 0.02f;
    s.noseRound = 0.04f;
    s.tailRound = 0.0f;
    s.grille = GrilleStyle::Tall;
    s.grilleWidth = 0.6f;
    s.headLampLength = 0.1f;
    s.tailLampLength = 0.05f;
    s.paint = Color::Hex(0xE8E8E4);
    s.doors = 2;
    return s;
}

std::vector<TrafficModel> MakeModels() {
    std::vector<TrafficModel> models;
    {
        Proportions p{4.0f,  1.74f, 0.31f, 0.78f, 0.62f, 0.16f, 0.9f, 0.98f,
                      0.22f, 0.1f,  1.48f, 1.0f,  0.7f,  1.85f, 0.3f};
        CarShape s = Design("Traffic Hatchback", p);
        s.paint = Color::Hex(0xC8C8C2);
        models.push_back(Model(TrafficKind::Hatchback, "Traffic Hatchback", false, s));
    }
    {
        Proportions p{4.3f,  1.74f, 0.31f, 0.82f, 0.86f, 0.17f, 0.88f, 0.96f,
                      0.22f, 0.12f, 1.42f, 1.04f, 0.72f, 1.05f, 0.62f};
        CarShape s = Design("Traffic Sedan Small", p);
        s.paint = Color::Hex(0x8E1E1E);
        models.push_back(Model(TrafficKind::SedanSmall, "Traffic Sedan Small", false, s));
    }
    {
        Proportions p{4.85f, 1.86f, 0.33f, 0.9f,  1.05f, 0.17f, 0.9f, 0.99f,
                      0.24f, 0.12f, 1.46f, 1.12f, 0.78f, 1.2f,  0.62f};
        CarShape s = Design("Traffic Sedan Large", p);
        s.paint = Color::Hex(0x20252E);
        s.chromeTrim = true;
        s.grille = GrilleStyle::Split;
        models.push_back(Model(TrafficKind::SedanLarge, "Traffic Sedan Large", false, s));
    }
    {
        Proportions p{4.4f, 1.9f, 0.33f, 0.9f, 0.85f, 0.13f, 0.8f, 0.92f, 0.2f, 0.1f, 1.26f, 0.8f, 0.85f, 0.45f, 1.05f};
        CarShape s = Design("Traffic Sportscar", p);
        s.paint = Color::Hex(0xD8A019);
        s.grille = GrilleStyle::Slot;
        s.headLampLow = 6.9f;
        s.headLampHigh = 8.1f;
        models.push_back(Model(TrafficKind::Sportscar, "Traffic Sportscar", false, s));
    }
    {
        Proportions p{4.8f,  1.95f, 0.38f, 0.9f, 0.95f, 0.28f, 1.1f, 1.14f,
                      0.14f, 0.08f, 1.78f, 1.2f, 0.55f, 2.2f,  0.2f};
        CarShape s = Design("Traffic SUV", p);
        s.paint = Color::Hex(0x6E7479);
        s.cornerRadius = 0.3f;
        s.tumblehome = 0.2f;
        s.grille = GrilleStyle::Tall;
        s.roofRails = true;
        models.push_back(Model(TrafficKind::SuvLarge, "Traffic SUV", false, s));
    }
    {
        Proportions p{5.2f, 2.0f,  0.36f, 0.9f,  0.95f, 0.25f, 1.12f, 1.15f,
                      0.2f, 0.04f, 2.25f, 1.85f, 0.6f,  3.5f,  0.04f};
        CarShape s = Design("Traffic Van", p);
        s.paint = Color::Hex(0xEDEDE8);
        s.cornerRadius = 0.2f;
        s.tumblehome = 0.06f;
        s.tailRound = 0.01f;
        s.sideGlassRear = 0.6f;
        s.pillar = 5;
        s.doors = 2;
        models.push_back(Model(TrafficKind::VanCommercial, "Traffic Van", true, s));
    }
    {
        CarShape s = Truck();
        TrafficModel truck = Model(TrafficKind::TruckMedium, "Traffic Truck", true, s);
        // States the flat top of the roof curve outright, in place of the value read between its
        // points at z 0.
        truck.bodySize.y = 3.1f;
        models.push_back(truck);
    }
    return models;
}

}  // namespace

const std::vector<TrafficModel>& TrafficModels() {
    // Made on the first call, and once even if several threads arrive together; later calls return
    // the same list.
    static const std::vector<TrafficModel> models = MakeModels();
    return models;
}

void RegisterTrafficModels() {
    for (const TrafficModel& model : TrafficModels()) {
        // The loop variable is a reference, so this points into the static list and stays valid
        // however late the template is used.
        const CarShape* shape = &model.shape;
        Template::Register(model.templateName, [shape](SceneObject& root) { BuildTrafficModel(root, *shape); });
    }
}

}  // namespace dravelin
