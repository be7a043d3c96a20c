/*
 * Turns a few proportions into a car's outline, working along z with the car's middle at 0 and the
 * nose at +length / 2. The axles and the belt line come first, because the feet of both screens,
 * and so the roof curve, take their heights from the belt.
 */
#include "content/cars/design.h"

#include <algorithm>

namespace dravelin {

CarShape Design(const char* name, const Proportions& p) {
    CarShape s;
    s.name = name;
    s.length = p.length;
    s.width = p.width;
    s.wheelRadius = p.wheelRadius;
    s.wheelWidth = std::clamp(p.wheelRadius * 0.7f, 0.2f, 0.3f);
    const float half = p.length / 2;
    s.frontAxle = half - p.frontOverhang;
    s.rearAxle = -half + p.rearOverhang;
    s.floor = p.floor;
    const float beltMid = (p.beltFront + p.beltRear) / 2;
    s.belt = Curve({{-half, p.beltRear - p.tailDrop},
                    {-half + 0.22f, p.beltRear},
                    {s.rearAxle, p.beltRear - 0.005f},
                    {0, beltMid},
                    {s.frontAxle, p.beltFront},
                    {half - 0.3f, p.beltFront - p.noseDrop * 0.35f},
                    {half, p.beltFront - p.noseDrop}});

    s.screenFoot = p.screenFoot;
    s.screenTop = p.screenFoot - p.screenRake;
    s.rearScreenTop = s.screenTop - p.roofLength;
    // The foot stops 6 cm short of the tail. The default proportions put it at -1.12, well ahead
    // of that limit at -2.19.
    s.rearScreenFoot = std::max(s.rearScreenTop - p.rearRake, -half + 0.06f);
    const float footHeight = s.belt.At(s.screenFoot) + 0.02f;
    const float rearFootHeight = s.belt.At(s.rearScreenFoot) + 0.02f;
    const float roof = p.roofHeight;
    // Knots must rise in x, so the min keeps the second one 5 cm behind the roof's rear edge when
    // the rake is short or cut off.
    std::vector<Vec2> knots = {
        {s.rearScreenFoot, rearFootHeight},
        {std::min(s.rearScreenFoot + p.rearRake * 0.45f, s.rearScreenTop - 0.05f),
         rearFootHeight + (roof - rearFootHeight) * 0.72f},
        {s.rearScreenTop, roof - 0.035f},
        {(s.rearScreenTop + s.screenTop) / 2, roof},
        {s.screenTop, roof - 0.03f},
        {s.screenTop + p.screenRake * 0.5f, footHeight + (roof - footHeight) * 0.56f},
        {s.screenFoot, footHeight},
        {s.screenFoot + 0.3f, footHeight - 0.2f},
    };
    // A foot held at the limit moves to the very tail, so the roof line runs all the way back.
    if (s.rearScreenFoot <= -half + 0.07f) knots.front() = {-half, rearFootHeight};
    s.roof = Curve(std::move(knots));

    s.sideGlassFront = s.screenFoot - p.screenRake * 0.18f - 0.06f;
    s.sideGlassRear = s.rearScreenTop - p.rearRake * 0.22f;
    s.pillar = (s.sideGlassFront + s.sideGlassRear) / 2 + 0.08f;
    s.cornerRadius = std::min(0.42f, p.width * 0.23f);
    return s;
}

}  // namespace dravelin
