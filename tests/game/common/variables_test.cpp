/*
 * Checks variable assets and the references that read either a local value or such an asset. A
 * reference keeps both sources side by side, and SetUsingGlobal() picks the one that Value() and
 * SetValue() use. The tests switch between them and look at the source not in use, the log and the
 * hooks to see that nothing else changed.
 */
#include "game/common/variable_reference.h"

#include "support/harness.h"

namespace dravelin {
namespace {

TEST(GlobalVariable, RunTimeOnlySetClearsTheValueWhenEnabled) {
    const auto kept = IntVariable::CreateInstance(7);
    const auto cleared = StringVariable::CreateInstance("stored");
    cleared->RunTimeOnlySet = true;
    // OnEnable() is called by hand here, and only the instance with RunTimeOnlySet loses its value
    // to the type's default.
    kept->OnEnable();
    cleared->OnEnable();
    EXPECT_EQ(kept->Value(), 7);
    EXPECT_EQ(cleared->Value(), "");
    EXPECT_EQ(std::any_cast<int>(kept->UntypedValue()), 7);
    EXPECT_EQ(ColorVariable::CreateInstance(kWhite)->Value(), kWhite);
}

TEST(VariableReference, ReadsAndWritesTheLocalValueOrTheAsset) {
    IntReference reference(3);
    EXPECT_FALSE(reference.IsGlobal());
    EXPECT_EQ(reference.Value(), 3);

    const auto shared = IntVariable::CreateInstance(10);
    reference.SetGlobalVariable(shared);
    // Assigning the asset does not switch the mode, so this call is needed before reads and writes
    // reach it. The local 3 survives the write of 11 and would be read again after switching back.
    reference.SetUsingGlobal(true);
    EXPECT_EQ(static_cast<int>(reference), 10);
    reference.SetValue(11);
    EXPECT_EQ(shared->Value(), 11);
    EXPECT_EQ(reference.LocalValue(), 3);
}

TEST(VariableReference, GlobalWithoutAnAssetReadsTheDefaultAndIgnoresWrites) {
    test::LogCapture log;
    IntReference number(5);
    StringReference text(std::string("kept"));
    BoolReference flag(true);
    number.SetUsingGlobal(true);
    text.SetUsingGlobal(true);
    flag.SetUsingGlobal(true);
    EXPECT_EQ(number.Value(), 0);
    EXPECT_EQ(text.Value(), "");
    EXPECT_FALSE(flag.Value());

    number.SetValue(9);
    text.SetValue("lost");
    flag.SetValue(true);
    // One message for each of the three writes; the reads above add none. The rejected 9 does not
    // leak into the local value either, which is still 5 after the switch back.
    EXPECT_EQ(log.Count("Cannot assign value to VariableReference in Global state with unset globalReference!"), 3);
    number.SetUsingGlobal(false);
    EXPECT_EQ(number.Value(), 5);
}

struct Watched : IntReference {
    int becameLocal = 0, becameGlobal = 0;
    void OnBecameLocal() override { ++becameLocal; }
    void OnBecameGlobal() override { ++becameGlobal; }
};

TEST(VariableReference, HooksRunOnlyWhenTheModeSwitches) {
    Watched watched;
    // A new reference is already local, so this call switches nothing. Of the four
    // SetUsingGlobal() calls only the first true and the last false change the mode, which gives
    // one run of each hook.
    watched.SetUsingGlobal(false);
    watched.SetGlobalVariable(IntVariable::CreateInstance(1));
    watched.SetLocalValue(2);
    watched.SetUsingGlobal(true);
    watched.SetUsingGlobal(true);
    watched.SetUsingGlobal(false);
    EXPECT_EQ(watched.becameGlobal, 1);
    EXPECT_EQ(watched.becameLocal, 1);
}

}  // namespace
}  // namespace dravelin
