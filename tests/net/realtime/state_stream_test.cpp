/*
 * Checks both directions of the stream: a default-constructed one collects values through
 * Serialize, and one built from a value list hands them back through Serialize or Read. The second
 * test expects a failed read to stick, and Complete to be false after a failure or with values
 * left over.
 */
#include "net/realtime/state_stream.h"

#include <gtest/gtest.h>

namespace dravelin::realtime {
namespace {

TEST(StateStream, AReaderTakesTheValuesInTheOrderWritten) {
    StateStream writer;
    float throttle = 0.75f;
    std::int32_t gear = 3;
    bool lights = true;
    writer.Serialize(throttle);
    writer.Serialize(gear);
    writer.Serialize(lights);

    StateStream reader(writer.TakeValues());
    float readThrottle = 0;
    std::int32_t readGear = 0;
    bool readLights = false;
    EXPECT_TRUE(reader.Serialize(readThrottle));
    EXPECT_TRUE(reader.Serialize(readGear));
    EXPECT_TRUE(reader.Serialize(readLights));
    EXPECT_TRUE(reader.Complete());
    EXPECT_EQ(readThrottle, 0.75f);
    EXPECT_EQ(readGear, 3);
    EXPECT_TRUE(readLights);
}

TEST(StateStream, AWrongTypeOrCountFailsTheRestAndLeavesTargetsAsTheyWere) {
    // The second value is a float and would fit its target, so its refusal shows that the first
    // failure is remembered.
    StateStream wrongType(Value::List{Value(1), Value(2.0f)});
    // No list holds -1, so an overwritten target would show.
    float first = -1;
    float second = -1;
    EXPECT_FALSE(wrongType.Read(first)) << "a number is not read as a float";
    EXPECT_FALSE(wrongType.Read(second)) << "after a failure nothing more is read";
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);
    EXPECT_FALSE(wrongType.Complete());

    StateStream tooFew(Value::List{Value(1.0f)});
    EXPECT_TRUE(tooFew.Read(first));
    EXPECT_FALSE(tooFew.Read(second));
    EXPECT_EQ(second, -1);

    StateStream tooMany(Value::List{Value(1.0f), Value(2.0f)});
    EXPECT_TRUE(tooMany.Read(first));
    EXPECT_FALSE(tooMany.Complete()) << "values left over";
}

}  // namespace
}  // namespace dravelin::realtime
