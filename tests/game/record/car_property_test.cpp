/*
 * Pins the JSON form of a car's record: which members are written and in what order, what a
 * missing member reads as, and that set values survive a round trip. The last test covers how
 * PaintFinishOf picks the finish from the body colour or matIndex.
 */
#include "game/record/car_property.h"

#include "game/record/utils.h"
#include "support/harness.h"

namespace dravelin {
namespace {

TEST(CarProperty, ANewRecordIsWrittenWithoutItsUnsetColours) {
    CarProperty car;
    car.carName = "Coupe";
    const Json written = Json::Parse(Utils::ToJson(car));
    EXPECT_EQ(written.AsObject().size(), 51u);
    EXPECT_EQ(written.AsObject().front().first, "carName");
    EXPECT_EQ(written.AsObject().back().first, "currentDecal");
    EXPECT_EQ(written["currentDecal"].Dump(), "[-1,-1,-1,-1]");
    // An empty list is still written, as [], whereas an optional without a value leaves no member
    // at all. The count of 51 therefore holds only while the optionals are unset.
    EXPECT_EQ(written["carRearLightColor"].Dump(), "[]");
    EXPECT_EQ(written["carFrontSuspension"].Dump(), "0.2");
    EXPECT_EQ(written["carHoodHeight"], Json(-99));
    for (const char* unset : {"carBodyColor", "carGlassColor", "carNeonColor", "carBuyedPlate", "carCurrentPlate"}) {
        EXPECT_FALSE(written.Find(unset)) << unset;
    }
}

TEST(CarProperty, MissingMembersKeepTheirDefaults) {
    // A stored list replaces the default whole: [2] reads as one element, not as 2 followed by
    // three times -1.
    const CarProperty car = Utils::FromJson<CarProperty>(R"({"carName":"Coupe","currentDecal":[2]})");
    EXPECT_EQ(car.carName, "Coupe");
    EXPECT_EQ(car.carFrontSuspension, 0.2f);
    EXPECT_EQ(car.currentCarJant, -1);
    EXPECT_EQ(car.currentDecal, std::vector<int>{2});
    EXPECT_EQ(Utils::FromJson<CarProperty>(R"({"carName":"Coupe"})").currentDecal, std::vector<int>(4, -1));
}

TEST(CarProperty, FieldsThatNoFeatureReadsStillTravel) {
    CarProperty car;
    car.carName = "Jeep";
    car.carBodyColor = std::vector<float>{0.1f, 0.2f, 0.3f, 1, 3};
    car.carTireColor = std::vector<float>{0, 0, 0, 1};
    car.carBuyedPlate = std::vector<std::string>{"34 DRV 34"};
    car.carCurrentPlate = "34 DRV 34";
    car.carHoodXeight = 1.25f;
    car.trucktrailer = {2};
    car.carJant = {0, 4};
    const std::string text = Utils::ToJson(car);
    EXPECT_EQ(Utils::ToJson(Utils::FromJson<CarProperty>(text)), text);
}

TEST(CarProperty, TheFinishIsTheFifthColourElementElseMatIndex) {
    struct Case {
        std::optional<std::vector<float>> color;
        int matIndex;
        int finish;
    };
    // The first case gives the colour's fifth element and matIndex different values, 2 and 1, to
    // show which one wins. Four elements or no colour fall back to matIndex.
    const Case cases[] = {
        {std::vector<float>{1, 0, 0, 1, 2}, 1, 2},
        {std::vector<float>{1, 0, 0, 1}, 3, 3},
        {std::nullopt, 1, 1},
    };
    for (const Case& c : cases) {
        CarProperty car;
        car.carBodyColor = c.color;
        car.matIndex = c.matIndex;
        EXPECT_EQ(PaintFinishOf(car), c.finish);
    }
}

}  // namespace
}  // namespace dravelin
