#include <cmath>

#include "engine/render/sky_dome.h"
#include "render_fixture.h"

namespace dravelin::test {
namespace {

// Whether a ray from the eye along d passes through the triangle a, b, c.
bool Hits(const Vec3& d, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 ab = b - a, ac = c - a;
    const Vec3 p = Cross(d, ac);
    const float det = Dot(ab, p);
    if (std::abs(det) < 1e-9f) return false;
    const Vec3 t = -a;
    const float u = Dot(t, p) / det;
    const Vec3 q = Cross(t, ab);
    const float v = Dot(d, q) / det;
    const float along = Dot(ac, q) / det;
    return u >= -1e-5f && v >= -1e-5f && u + v <= 1 + 1e-5f && along > 0;
}

TEST(SkyDome, CoversEveryDirectionDownToItsLowestAndLittleBelow) {
    const SkyDome dome = MakeSkyDome();
    const auto vertex = [&](std::uint16_t i) {
        return Vec3{dome.directions[i * 3], dome.directions[i * 3 + 1], dome.directions[i * 3 + 2]};
    };
    const auto covered = [&](const Vec3& d) {
        for (std::size_t i = 0; i + 2 < dome.indices.size(); i += 3) {
            if (Hits(d, vertex(dome.indices[i]), vertex(dome.indices[i + 1]), vertex(dome.indices[i + 2]))) return true;
        }
        return false;
    };
    for (int around = 0; around < 90; ++around) {
        const float angle = static_cast<float>(around) * 0.0698f;
        for (const float y : {1.0f, 0.95f, 0.5f, 0.1f, 0.0f, -0.05f, kSkyDomeLowestY, -0.2f, -0.6f}) {
            const float across = std::sqrt(1 - y * y);
            const Vec3 d{across * std::cos(angle), y, across * std::sin(angle)};
            EXPECT_EQ(covered(d), y >= kSkyDomeLowestY) << "height " << y << " at " << angle;
        }
    }
}

// Over a level view the sky runs from the zenith's colour through the horizon's to the ground's, row by row as its
// blend says, and the clear below the dome carries on where the dome ends.
TEST_F(RenderTest, TheSkyBlendsFromZenithToGroundAndTheClearCarriesOnBelowTheDome) {
    const Color zenith = Color::Hex(0x2040C0), horizon = Color::Hex(0xC0D0E0), ground = Color::Hex(0x604830);
    RenderSettings::skyZenith = zenith;
    RenderSettings::skyHorizon = horizon;
    RenderSettings::skyGround = ground;
    RenderSettings::cloudCover = 0;
    camera->clear = ClearMode::Sky;
    camera->fieldOfView = 100;
    const Image image = Draw();

    const float reach = std::tan(50 * kRadiansPerDegree);
    const auto blend = [](float a, float b, float t) { return std::sqrt(Lerp(a * a, b * b, t)); };
    for (int row = 0; row < image.height; ++row) {
        const float up = ((static_cast<float>(row) + 0.5f) / static_cast<float>(image.height) * 2 - 1) * reach;
        const float y = up / std::sqrt(up * up + 1);
        const Color to = y >= 0 ? zenith : ground;
        const float t = y >= 0 ? std::sqrt(y) : std::min(-y * 8, 1.0f);
        const Color seen = image.At(image.width / 2, row);
        EXPECT_NEAR(seen.r, blend(horizon.r, to.r, t), 0.03f) << "row " << row << ", height " << y;
        EXPECT_NEAR(seen.b, blend(horizon.b, to.b, t), 0.03f) << "row " << row << ", height " << y;
    }
}

// Looking into the sun, the disc is white and its glow falls away row by row from it, as the cosine to the sun's
// 900th power for the disc and its 12th for the glow.
TEST_F(RenderTest, TheSunsDiscAndGlowFallAwayFromItsCentre) {
    RenderSettings::skyZenith = RenderSettings::skyHorizon = RenderSettings::skyGround = kBlack;
    RenderSettings::cloudCover = 0;
    camera->clear = ClearMode::Sky;
    camera->fieldOfView = 30;
    constexpr float kSunIntensity = 1.5f;
    AddSun({0, -0.2f, -1}, kSunIntensity);
    const Image image = Draw();

    const float reach = std::tan(15 * kRadiansPerDegree);
    const Vec3 toSun = Vec3{0, 0.2f, 1}.Normalized();
    int glowing = 0;
    for (int row = 0; row < image.height; ++row) {
        const float up = ((static_cast<float>(row) + 0.5f) / static_cast<float>(image.height) * 2 - 1) * reach;
        const Vec3 d = Vec3{0, up, 1}.Normalized();
        if (d.y < kSkyDomeLowestY) continue;
        const float c = std::max(Dot(d, toSun), 0.0f);
        const float light = kSunIntensity * (std::pow(c, 900.0f) * 12 + std::pow(c, 12.0f) * 0.06f);
        const float expected = std::sqrt(std::min(light, 1.0f));
        EXPECT_NEAR(image.At(image.width / 2, row).r, expected, 0.03f) << "row " << row << ", cosine " << c;
        if (expected > 0.3f && expected < 0.9f) ++glowing;
    }
    EXPECT_GT(glowing, 0) << "some rows lie on the disc's edge";
}

}  // namespace
}  // namespace dravelin::test
