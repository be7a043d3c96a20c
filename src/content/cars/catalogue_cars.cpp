/*
 * Describes the drivable cars and spare rims as data and registers a template for each. A car
 * starts as hand-set proportions, is scaled to the size its CarSpec gives, becomes a CarShape
 * through Design, takes the simulation's track and its dress, and then gets a few fields set by
 * hand. The name ties these steps together, since the same string finds the spec, the shape and
 * the template. Both lists are made once and kept for the whole run, and the templates hold
 * pointers into them. Building a template runs the simulation's part first, then the model, then
 * customisation.
 */
#include "content/cars/catalogue_cars.h"

#include "content/cars/addons.h"
#include "content/cars/car_model.h"
#include "content/cars/design.h"
#include "engine/scene/template.h"
#include "game/garage/car_model_customisation.h"
#include "game/online_race/networked_cars.h"
#include "game/online_race/online_race_hooks.h"
#include "vehicle/car_builder.h"
#include "vehicle/car_catalogue.h"

namespace dravelin {

namespace {

// Filled by position, so the order of these fields is part of every car's entry below, and a new
// field belongs at the end. Values left out take the defaults here, not those of CarShape.
struct Dress {
    Color paint;
    int finish = 0;
    GrilleStyle grille = GrilleStyle::Bars;
    float grilleWidth = 0.45f;
    Color caliper = Color::Hex(0x3A3C40);
    bool chrome = false;
    bool bodySills = false;
    bool tailBar = false;
    int exhausts = 1;
    int spokes = 5;
    int doors = 4;
};

// The car's own proportions, brought to the size that its simulation has, so the body drawn is the body that
// collides: length, width, wheels, wheelbase and height follow the simulation, the rest keeps its share.
Proportions Fitted(const char* name, Proportions p) {
    // Without a spec the proportions stay as drawn, and such a car keeps its hand-set size.
    const CarSpec* spec = FindCarSpec(name);
    if (!spec) return p;
    // Both ratios have to be taken before length and roof height are overwritten, or they would
    // come out as 1. A car drawn 4.0 m long with a spec of 4.4 m gives 1.1.
    const float along = spec->lengthMetres / p.length;
    const float up = spec->heightMetres / p.roofHeight;
    p.length = spec->lengthMetres;
    p.width = spec->widthMetres;
    p.wheelRadius = spec->wheelRadiusMetres;
    // The spec gives no split between front and rear, so what the wheelbase leaves over is halved:
    // 4.5 m long on a 2.7 m wheelbase gives 0.9 m at each end. The overhangs set by hand count
    // only without a spec.
    p.frontOverhang = p.rearOverhang = (spec->lengthMetres - spec->wheelbaseMetres) / 2;
    // Heights scale with the roof: a belt drawn at 0.9 under a 1.25 m roof goes to 1.08 when the
    // spec says 1.5 m.
    p.floor *= up;
    p.beltFront *= up;
    p.beltRear *= up;
    p.noseDrop *= up;
    p.tailDrop *= up;
    p.roofHeight = spec->heightMetres;
    // Measures along the car scale with its length, so the cabin keeps its place and share on a
    // longer or shorter body.
    p.screenFoot *= along;
    p.screenRake *= along;
    p.roofLength *= along;
    p.rearRake *= along;
    return p;
}

// Takes the track from the spec found by the shape's own name, so it has to run after Design.
// Without a spec the track stays as it was, and 0 puts the wheels just inside the body.
CarShape Fit(CarShape s) {
    if (const CarSpec* spec = FindCarSpec(s.name)) s.track = spec->trackMetres;
    return s;
}

// Writes every field of the dress, including those the entry left out, over what the shape had.
// Changes to these fields for a single car therefore have to follow this call.
CarShape Dressed(CarShape s, const Dress& d) {
    s.paint = d.paint;
    s.finish = d.finish;
    s.grille = d.grille;
    s.grilleWidth = d.grilleWidth;
    s.caliper = d.caliper;
    s.chromeTrim = d.chrome;
    s.bodySills = d.bodySills;
    s.tailBar = d.tailBar;
    s.exhausts = d.exhausts;
    s.spokes = d.spokes;
    s.doors = d.doors;
    return s;
}

// Each block names its car twice, for Design and for Fitted, and the two have to match; otherwise
// the body would take its size from one spec and its track from another.
std::vector<CarShape> MakeCatalogue() {
    std::vector<CarShape> cars;
    // Shared caliper colours for the sportier cars.
    const Color red = Color::Hex(0xC81E1E), yellow = Color::Hex(0xE8B21A);

    // A small, upright city hatchback: the car every player starts with.
    {
        // Where a spec exists, the size written here is replaced, and these figures matter through
        // their ratios. Raising only the length then does not lengthen the car: it shrinks the
        // cabin's measures along the body.
        Proportions p{3.9f, 1.7f, 0.3f, 0.72f, 0.6f, 0.17f, 0.9f, 0.96f, 0.2f, 0.1f, 1.5f, 1.02f, 0.66f, 1.95f, 0.22f};
        CarShape s =
            Dressed(Fit(Design("Skala", Fitted("Skala", p))), {Color::Hex(0x2F8F9D), 0, GrilleStyle::Bars, 0.36f});
        // The short dress above leaves spokes at 5, so the 8 has to be set after it.
        s.spokes = 8;
        s.headLampLength = 0.35f;
        cars.push_back(s);
    }
    // A compact saloon.
    {
        Proportions p{4.4f,  1.76f, 0.31f, 0.86f, 0.9f,  0.18f, 0.88f, 0.97f,
                      0.24f, 0.13f, 1.42f, 1.06f, 0.74f, 1.1f,  0.65f};
        // Nothing beyond its dress sets this car apart, so it goes straight into the list.
        cars.push_back(Dressed(Fit(Design("PlayerCar1", Fitted("PlayerCar1", p))),
                               {Color::Hex(0xB3261E), 0, GrilleStyle::Bars, 0.4f}));
    }
    // A hot hatch: wide, low, twin pipes.
    {
        Proportions p{4.1f,  1.8f, 0.32f, 0.78f, 0.62f, 0.15f, 0.86f, 0.95f,
                      0.22f, 0.1f, 1.42f, 0.98f, 0.7f,  2.0f,  0.26f};
        // After the caliper colour come chrome, body sills and tail bar, then exhausts, spokes and
        // doors: here two pipes, ten spokes and two doors.
        CarShape s = Dressed(Fit(Design("PlayerCar2", Fitted("PlayerCar2", p))),
                             {Color::Hex(0x7CB342), 0, GrilleStyle::Mesh, 0.45f, red, false, false, false, 2, 10, 2});
        // Wheel-arch bulge in metres, against the 0.02 that CarShape starts with.
        s.flare = 0.035f;
        cars.push_back(s);
    }
    // A fastback coupe with a long bonnet.
    {
        Proportions p{4.5f,  1.85f, 0.33f, 0.9f,  0.88f, 0.15f, 0.84f, 0.92f,
                      0.24f, 0.12f, 1.3f,  0.82f, 0.8f,  0.55f, 0.95f};
        CarShape s = Dressed(
            Fit(Design("PlayerCar3", Fitted("PlayerCar3", p))),
            {Color::Hex(0x1F4E9E), 0, GrilleStyle::Slot, 0.45f, Color::Hex(0xC0C4C8), false, true, false, 2, 5, 2});
        // Both ends of the lamp are points on the body's cross-section, not metres, and the low
        // one must stay below the high one. This lamp spans 1.2 points, where the default spans
        // 1.5.
        s.headLampLow = 6.8f;
        s.headLampHigh = 8.0f;
        cars.push_back(s);
    }
    // A wedge-shaped supercar, engine behind the seats.
    {
        Proportions p{4.5f,  2.0f, 0.34f, 1.02f, 0.98f, 0.12f, 0.72f, 0.9f,
                      0.18f, 0.1f, 1.14f, 0.72f, 1.1f,  0.35f, 1.3f};
        CarShape s =
            Dressed(Fit(Design("PlayerCar4", Fitted("PlayerCar4", p))),
                    {Color::Hex(0xE2571E), 0, GrilleStyle::Intake, 0.55f, yellow, false, true, true, 2, 10, 2});
        s.flare = 0.045f;
        s.noseRound = 0.05f;
        s.headLampLow = 7.2f;
        s.headLampHigh = 8.4f;
        s.headLampLength = 0.55f;
        s.tailLampLow = 6.9f;
        s.tailLampHigh = 8.2f;
        // The cabin leans in 0.7 m for each metre of height, so one standing 0.4 m above the belt
        // narrows by 0.28 m on each side.
        s.tumblehome = 0.7f;
        s.sideIntakes = true;
        cars.push_back(s);
    }
    // A grand tourer: long bonnet, cabin set well back, four pipes.
    {
        Proportions p{4.85f, 1.95f, 0.35f, 0.88f, 0.95f, 0.14f, 0.86f, 0.94f,
                      0.26f, 0.12f, 1.3f,  0.55f, 0.85f, 0.45f, 1.0f};
        // Every value is given, as the last ones differ from the defaults: four pipes, ten spokes,
        // two doors.
        CarShape s = Dressed(Fit(Design("PlayerCar5", Fitted("PlayerCar5", p))),
                             {Color::Hex(0x3C4046), 0, GrilleStyle::Mesh, 0.5f, red, true, true, true, 4, 10, 2});
        s.flare = 0.04f;
        cars.push_back(s);
    }
    // A muscle car: a long bonnet with a scoop, a short deck, a blunt chrome nose.
    {
        Proportions p{4.4f,  1.8f,  0.31f, 0.92f, 0.95f, 0.17f, 0.9f, 0.92f,
                      0.12f, 0.08f, 1.33f, 0.8f,  0.6f,  0.95f, 0.5f};
        CarShape s = Dressed(
            Fit(Design("Coupe", Fitted("Coupe", p))),
            {Color::Hex(0xB9BDC2), 0, GrilleStyle::Bars, 0.5f, Color::Hex(0x3A3C40), true, false, false, 2, 7, 2});
        s.bonnetScoop = true;
        s.noseRound = 0.04f;
        s.flare = 0.04f;
        // Moves the crease up the side: with the sill at 0.2 m and the belt at 0.9 m, a share of
        // 0.7 puts it at 0.69 m.
        s.shoulder = 0.7f;
        s.headLampLow = 6.1f;
        s.headLampHigh = 7.2f;
        s.headLampLength = 0.2f;
        cars.push_back(s);
    }
    // An upright off-roader on big wheels.
    {
        Proportions p{4.2f, 1.86f, 0.4f,  0.68f, 0.72f, 0.32f, 1.18f, 1.2f,
                      0.1f, 0.06f, 1.86f, 1.1f,  0.34f, 2.71f, 0.08f};
        // Finish 1 is matte. Doors and exhausts are left to the dress, which gives four doors and
        // one pipe.
        CarShape s =
            Dressed(Fit(Design("Jeep", Fitted("Jeep", p))), {Color::Hex(0x5B6B3A), 1, GrilleStyle::Tall, 0.42f});
        // Tight corners, little lean and hardly any rounding at the ends together make the box
        // shape; softening one alone would look out of place.
        s.cornerRadius = 0.18f;
        s.tumblehome = 0.1f;
        s.noseRound = 0.03f;
        s.tailRound = 0.02f;
        s.spareWheel = true;
        s.roofRails = true;
        s.flare = 0.05f;
        s.spokes = 6;
        s.headLampLow = 6.2f;
        s.headLampHigh = 7.6f;
        s.headLampLength = 0.15f;
        cars.push_back(s);
    }
    // A pickup with a double cab and a covered load bed.
    {
        Proportions p{5.3f, 1.95f, 0.4f, 0.95f, 1.2f, 0.3f, 1.12f, 1.16f, 0.12f, 0.05f, 1.86f, 1.3f, 0.45f, 1.6f, 0.1f};
        // The list stops at the spokes, so the doors stay at the default of four, which suits the
        // double cab.
        CarShape s = Dressed(
            Fit(Design("Pickup", Fitted("Pickup", p))),
            {Color::Hex(0x8A6A3E), 0, GrilleStyle::Bars, 0.55f, Color::Hex(0x3A3C40), true, false, false, 1, 6});
        s.bed = true;
        s.cornerRadius = 0.2f;
        s.tumblehome = 0.12f;
        s.flare = 0.05f;
        s.noseRound = 0.04f;
        s.tailRound = 0.02f;
        s.headLampLength = 0.2f;
        cars.push_back(s);
    }
    // A long, stately saloon in black with chrome.
    {
        Proportions p{5.2f,  1.95f, 0.35f, 0.98f, 1.1f, 0.17f, 0.98f, 1.06f,
                      0.22f, 0.12f, 1.48f, 1.15f, 0.8f, 1.55f, 0.45f};
        cars.push_back(Dressed(
            Fit(Design("Sedan", Fitted("Sedan", p))),
            {Color::Hex(0x121317), 0, GrilleStyle::Tall, 0.42f, Color::Hex(0x3A3C40), true, true, true, 2, 10, 4}));
    }
    // A square-shouldered sports saloon of the nineties.
    {
        Proportions p{4.45f, 1.72f, 0.31f, 0.82f, 0.92f, 0.15f, 0.84f, 0.94f,
                      0.2f,  0.12f, 1.36f, 1.0f,  0.68f, 1.1f,  0.6f};
        // Two doors have to be spelled out, since the dress defaults to four.
        CarShape s = Dressed(
            Fit(Design("M3_E36", Fitted("M3_E36", p))),
            {Color::Hex(0x7A1F2B), 0, GrilleStyle::Split, 0.36f, Color::Hex(0x3A3C40), false, true, false, 2, 10, 2});
        s.cornerRadius = 0.3f;
        s.flare = 0.035f;
        s.headLampLow = 6.4f;
        s.headLampHigh = 7.6f;
        cars.push_back(s);
    }
    // Its successor: rounder, wider, quicker.
    {
        Proportions p{4.5f,  1.82f, 0.33f, 0.84f, 0.92f, 0.14f, 0.86f, 0.96f,
                      0.24f, 0.12f, 1.38f, 1.0f,  0.74f, 1.05f, 0.62f};
        CarShape s = Dressed(Fit(Design("M3_E46", Fitted("M3_E46", p))),
                             {Color::Hex(0x1E5E4A), 0, GrilleStyle::Split, 0.4f, red, true, true, false, 4, 10, 2});
        s.flare = 0.045f;
        cars.push_back(s);
    }
    // The dearest car: a long, low hypercar with a wide tail.
    {
        Proportions p{4.75f, 2.06f, 0.35f, 1.08f, 1.1f,  0.11f, 0.68f, 0.92f,
                      0.16f, 0.12f, 1.1f,  0.78f, 1.15f, 0.3f,  1.45f};
        // Finish 3 is candy, the only car in the list to have it.
        CarShape s = Dressed(Fit(Design("T-100", Fitted("T-100", p))),
                             {Color::Hex(0x6A1B9A), 3, GrilleStyle::Intake, 0.6f, yellow, false, true, true, 4, 10, 2});
        s.flare = 0.06f;
        s.noseRound = 0.04f;
        s.tumblehome = 0.8f;
        s.headLampLow = 7.3f;
        s.headLampHigh = 8.3f;
        s.headLampLength = 0.6f;
        // A narrow tail lamp, 1.0 point of the cross-section high where the default spans 2.0.
        s.tailLampLow = 7.0f;
        s.tailLampHigh = 8.0f;
        s.sideIntakes = true;
        cars.push_back(s);
    }
    // A two-seat sports car with a short tail.
    {
        Proportions p{4.3f, 1.84f, 0.33f, 0.86f, 0.74f, 0.14f, 0.82f, 0.94f,
                      0.2f, 0.1f,  1.3f,  0.85f, 0.8f,  0.38f, 1.2f};
        CarShape s = Dressed(Fit(Design("350z", Fitted("350z", p))),
                             {Color::Hex(0xF2C200), 0, GrilleStyle::Slot, 0.48f, red, false, true, false, 2, 5, 2});
        s.flare = 0.05f;
        s.headLampLow = 6.9f;
        s.headLampHigh = 8.1f;
        s.headLampLength = 0.5f;
        cars.push_back(s);
    }
    // A muscular saloon in matte grey, four pipes.
    {
        Proportions p{4.72f, 1.86f, 0.34f, 0.85f, 1.0f,  0.15f, 0.88f, 0.98f,
                      0.22f, 0.12f, 1.42f, 1.08f, 0.76f, 1.15f, 0.62f};
        // Same finish as the off-roader, matte, but with red calipers and the sills in the body
        // colour.
        CarShape s = Dressed(Fit(Design("C63", Fitted("C63", p))),
                             {Color::Hex(0x5A5E62), 1, GrilleStyle::Mesh, 0.46f, red, false, true, false, 4, 10, 4});
        s.flare = 0.04f;
        cars.push_back(s);
    }
    // An executive saloon.
    {
        Proportions p{4.9f,  1.86f, 0.34f, 0.88f, 1.05f, 0.16f, 0.86f, 0.95f,
                      0.22f, 0.12f, 1.46f, 1.12f, 0.78f, 1.0f,  0.85f};
        // The lower-case name is deliberate to the lookup: FindCatalogueCar compares exactly, so
        // "F10" would find nothing.
        cars.push_back(Dressed(
            Fit(Design("f10", Fitted("f10", p))),
            {Color::Hex(0x14213D), 0, GrilleStyle::Split, 0.42f, Color::Hex(0x3A3C40), true, true, true, 2, 10, 4}));
    }
    // A sporty five-door hatchback.
    {
        Proportions p{4.25f, 1.8f, 0.32f, 0.84f, 0.66f, 0.15f, 0.88f, 0.98f,
                      0.22f, 0.1f, 1.44f, 1.02f, 0.74f, 2.03f, 0.3f};
        CarShape s = Dressed(Fit(Design("Leon", Fitted("Leon", p))),
                             {Color::Hex(0xE9E9E4), 0, GrilleStyle::Mesh, 0.44f, red, false, false, false, 2, 5, 4});
        s.headLampLow = 6.7f;
        s.headLampHigh = 7.9f;
        cars.push_back(s);
    }
    // A low three-door coupe hatchback.
    {
        Proportions p{4.25f, 1.82f, 0.32f, 0.84f, 0.7f, 0.14f, 0.84f, 0.96f,
                      0.22f, 0.1f,  1.38f, 0.96f, 0.8f, 1.41f, 0.65f};
        CarShape s = Dressed(
            Fit(Design("Rocco", Fitted("Rocco", p))),
            {Color::Hex(0xC4622D), 0, GrilleStyle::Slot, 0.5f, Color::Hex(0x3A3C40), false, false, false, 2, 5, 2});
        s.flare = 0.035f;
        cars.push_back(s);
    }
    return cars;
}

// The place in this list becomes the number in the template's name, "Rim 0" to "Rim 6". Add new
// rims at the end, because inserting one renumbers those after it.
std::vector<RimStyle> MakeRims() {
    return {{5, 0.05f, false, false}, {5, 0.04f, true, false},  {6, 0.045f, false, true}, {10, 0.025f, false, false},
            {7, 0.035f, true, true},  {3, 0.07f, false, false}, {12, 0.02f, false, true}};
}

}  // namespace

// Made on the first call, which already looks up the car specs. The list never changes afterwards,
// so pointers to its cars stay valid for the rest of the run.
const std::vector<CarShape>& CatalogueCars() {
    static const std::vector<CarShape> cars = MakeCatalogue();
    return cars;
}

// Goes through the list in order and returns a pointer into it, which the caller must not delete,
// or null when no car has exactly that name.
const CarShape* FindCatalogueCar(std::string_view name) {
    for (const CarShape& car : CatalogueCars())
        if (car.name == name) return &car;
    return nullptr;
}

// Kept for the whole run like the cars, which the rim templates rely on.
const std::vector<RimStyle>& RimStyles() {
    static const std::vector<RimStyle> rims = MakeRims();
    return rims;
}

void RegisterCatalogueCars() {
    for (const CarShape& car : CatalogueCars()) {
        // Points at the car inside the lasting list, so the templates can use it long after this
        // loop has ended.
        const CarShape* shape = &car;
        Template::Register(car.name, [shape](SceneObject& root) {
            // The spec is looked up each time the template is built, not on registration. BuildCar
            // goes first because BuildPlayerCar looks for the wheel colliders, holders, lamps and
            // controller. Without a spec only the model is made, standing on the ground.
            if (const CarSpec* spec = FindCarSpec(shape->name)) BuildCar(root, *spec);
            BuildPlayerCar(root, *shape);
            // Follows the model, whose spoilers, neons, decals and other named parts have to be
            // there first.
            AddCarCustomisation(root, DecalMaterials(), BlankDecalMaterial());
        });
        // The same car as the network makes it for an online race.
        Template::Register(OnlineRaceHooks::kPlayerVehicles + car.name, [shape](SceneObject& root) {
            if (const CarSpec* spec = FindCarSpec(shape->name)) BuildCar(root, *spec);
            BuildPlayerCar(root, *shape);
            AddCarCustomisation(root, DecalMaterials(), BlankDecalMaterial());
            // Comes last, so the networking is added to a car that is already complete. The steps
            // before it match the offline template and should be changed together with it.
            MakeNetworkedPlayerCar(root);
        });
    }
    for (size_t i = 0; i < RimStyles().size(); ++i) {
        // Again a pointer into a lasting list; the index itself is needed only for the name.
        const RimStyle* style = &RimStyles()[i];
        Template::Register("Rim " + std::to_string(i),
                           [style](SceneObject& root) { BuildRim(root, *style, kRimRadiusMetres, kRimWidthMetres); });
    }
}

}  // namespace dravelin
