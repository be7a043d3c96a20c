/*
 * Builds a small race scene with two on-screen controls, sliders and the layout editor, then
 * arranges the controls as a player would. Selections and drags go through a control's UIProperty,
 * size and opacity through the slider listeners, and both end in the UIPropertiesSystem. The
 * system holds a working layout that reaches the Database only on Save(), so tests compare the
 * working entry, the stored entry and what the control shows. A layout to be found at the start
 * must be stored before MakeEditor(), which runs the frames that apply it.
 */
#include "game/controls/ui_properties_system.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_screen.h"
#include "support/harness.h"

namespace dravelin {
namespace {

constexpr Vec2 kScreen{1920, 1080};
constexpr Vec2 kControlSize{200, 200};
// Differs from 1 on purpose of the checks: a control that lost its own opacity, or had a stored
// one clamped to 1, can be told from one at its default.
constexpr float kFaceAlpha = 0.9f;

// A control in the bottom left quarter, anchored at the screen's lower left corner, with an outline as large as it.
struct Control {
    // The pointers refer to objects of the scene and own nothing, so they must not be used once
    // the canvas has been destroyed.
    SceneObject* object = nullptr;
    UIProperty* property = nullptr;
    UiImage* face = nullptr;

    Vec2 Position() const { return object->Get<RectTransform>()->AnchoredPosition(); }
    float Scale() const { return object->LocalScale().x; }
};

Control AddControl(SceneObject& canvas, const std::string& key, Vec2 position, bool prefab = false) {
    Control control;
    control.object = &canvas.AddChild(key);
    control.object->Add<RectTransform>().Place({0, 0}, position, kControlSize);
    control.face = &control.object->Add<UiImage>();
    control.face->color = kWhite.WithAlpha(kFaceAlpha);
    // The outline and the button carry the names that UIProperty declares for them, and both exist
    // before GetReferences() is called below.
    SceneObject& outline = control.object->AddChild(std::string(UIProperty::kBorderName));
    outline.Add<RectTransform>().Stretch();
    outline.Add<UiImage>().color = Color::Hex(0x00FF00);
    outline.SetActive(false);
    SceneObject& button = control.object->AddChild(std::string(UIProperty::kSelectButtonName));
    button.Add<RectTransform>().Stretch();
    button.SetActive(false);

    control.property = &control.object->Add<UIProperty>();
    control.property->key = key;
    control.property->isPrefabUI = prefab;
    control.property->reference.key = key;
    control.property->reference.uiTransparentImage = {control.face};
    // The image is paired with the colour it has now, so this must come after the colour is set:
    // it is the opacity that a reset returns to.
    control.property->defaultTransparentImage = {{control.face, control.face->color}};
    control.property->GetReferences();
    return control;
}

struct Editor {
    SceneObject* canvas = nullptr;
    UIPropertiesSystem* system = nullptr;
    Slider* size = nullptr;
    Slider* opacity = nullptr;
    Control gas, brake;

    void Select(Control& control) { control.property->SelectUI(); }
    // A drag of the control's pivot to that pixel, ended there.
    void Drag(Control& control, Vec2 to) {
        // Selecting comes first and counts as a step of its own, so a single drag on a fresh
        // editor leaves two entries in the history.
        Select(control);
        control.property->DragUI(to);
        control.property->EndDrag();
    }
};

// The scene of a race: a canvas, two controls, the editor and its sliders, the stored layout applied at the start.
Editor MakeEditor() {
    UiScreen::SetSize(kScreen);
    Editor editor;
    editor.canvas = &SceneObject::Create("Canvas");
    editor.canvas->Add<Canvas>();
    editor.canvas->Add<RectTransform>();
    editor.gas = AddControl(*editor.canvas, "Gas", {100, 100});
    editor.brake = AddControl(*editor.canvas, "Brake", {400, 100});
    SceneObject& sliders = editor.canvas->AddChild("Sliders");
    editor.size = &sliders.AddChild("Size").Add<Slider>();
    // The slider counts in percent of the control's natural size: 100 is scale 1 and 50 is scale
    // 0.5.
    editor.size->minValue = 10;
    editor.size->maxValue = 400;
    editor.opacity = &sliders.AddChild("Opacity").Add<Slider>();

    SceneObject& root = editor.canvas->AddChild("Editor");
    editor.system = &root.Add<UIPropertiesSystem>();
    editor.system->uireference = {{"Gas", editor.gas.property}, {"Brake", editor.brake.property}};
    editor.system->scaleSlider = editor.size;
    editor.system->transparentSlider = editor.opacity;
    // Setting a slider's value in a test reaches the system through these listeners, the same path
    // that a moved slider takes.
    editor.size->onValueChanged.AddPersistentListener(
        [system = Ref<UIPropertiesSystem>(editor.system)](float value) { system->SetCurrentUIScale(value); });
    editor.opacity->onValueChanged.AddPersistentListener(
        [system = Ref<UIPropertiesSystem>(editor.system)](float value) {
            system->SetCurrentUIColorTransparent(value);
        });
    // These frames let the system start and apply the stored layout before the test looks at a
    // control.
    test::RunFrames(2);
    return editor;
}

void Store(const std::string& key, UIPropertyInfo info) {
    // The whole layout is read, changed at one key and written back, so several calls build up one
    // layout instead of replacing each other's entries.
    ControlLayouts layouts = Database::Instance().GamePlayUIProperty();
    layouts[std::string(UIPropertiesSystem::uiPropertyKey)][key] = info;
    Database::Instance().SetGamePlayUIProperty(layouts);
}

const UIPropertyInfo* Stored(const std::string& key) {
    // The layout is static so that the returned pointer outlives the call. The next call assigns
    // it anew, so a pointer must not be kept across calls; null means that the key has no entry.
    static ControlLayouts layouts;
    layouts = Database::Instance().GamePlayUIProperty();
    return UIPropertiesSystem::Entry(layouts, key);
}

void ExpectAt(const Control& control, Vec2 position, float scale, float alpha) {
    EXPECT_NEAR(control.Position().x, position.x, 0.01f) << control.object->Name();
    EXPECT_NEAR(control.Position().y, position.y, 0.01f) << control.object->Name();
    EXPECT_FLOAT_EQ(control.object->LocalScale().x, scale) << control.object->Name();
    EXPECT_FLOAT_EQ(control.object->LocalScale().y, scale) << control.object->Name();
    EXPECT_FLOAT_EQ(control.object->LocalScale().z, scale) << control.object->Name();
    EXPECT_FLOAT_EQ(control.face->color.a, alpha) << control.object->Name();
}

TEST(LayoutEditor, MovesSizesFadesAndSavesForTheNextRace) {
    Editor editor = MakeEditor();
    editor.system->StartUIPropertySystem();
    EXPECT_TRUE(editor.gas.property->reference.uiPropertyButton->IsActiveSelf());

    // The first selection makes the profile and the control's entry in the working layout, and nothing else.
    editor.Select(editor.gas);
    EXPECT_NE(editor.system->WorkingEntry("Gas"), nullptr);
    EXPECT_EQ(Stored("Gas"), nullptr);
    // Selecting a control moves both sliders to its present size and opacity.
    EXPECT_FLOAT_EQ(editor.size->Value(), 100);
    EXPECT_FLOAT_EQ(editor.opacity->Value(), kFaceAlpha);

    editor.Drag(editor.gas, {900, 500});
    editor.opacity->SetValue(0.5f);
    editor.size->SetValue(50);
    ExpectAt(editor.gas, {900, 500}, 0.5f, 0.5f);
    EXPECT_TRUE(editor.system->isChanging);
    EXPECT_EQ(Stored("Gas"), nullptr);

    editor.system->Save();
    ASSERT_NE(Stored("Gas"), nullptr);
    EXPECT_FLOAT_EQ(Stored("Gas")->uiAnchoredPosition.x, 900);
    EXPECT_FLOAT_EQ(Stored("Gas")->uiScale.y, 0.5f);
    EXPECT_FLOAT_EQ(Stored("Gas")->uiTransparentVal, 0.5f);
    // Brake was never selected, so it has no working entry and saving Gas stores nothing for it.
    EXPECT_EQ(Stored("Brake"), nullptr);
    EXPECT_TRUE(editor.system->IsOpen());

    editor.system->StopUIPropertySystem();
    ExpectAt(editor.gas, {900, 500}, 0.5f, 0.5f);
    EXPECT_FALSE(editor.gas.property->reference.uiPropertyButton->IsActiveSelf());

    // The next race's controls start where they were saved.
    editor.canvas->Destroy();
    test::RunFrames(1);
    Editor next = MakeEditor();
    ExpectAt(next.gas, {900, 500}, 0.5f, 0.5f);
    ExpectAt(next.brake, {400, 100}, 1, kFaceAlpha);
}

// The control being arranged is drawn last among the controls, over the neighbour that it may grow into.
TEST(LayoutEditor, TheSelectedControlIsDrawnOnTop) {
    Editor editor = MakeEditor();
    editor.system->StartUIPropertySystem();
    const auto last = [&] { return static_cast<int>(editor.canvas->ChildCount()) - 1; };
    editor.Select(editor.gas);
    EXPECT_EQ(editor.gas.object->SiblingIndex(), last());
    editor.Select(editor.brake);
    EXPECT_EQ(editor.brake.object->SiblingIndex(), last());
    // Gas was last until Brake took that place; later siblings are drawn over earlier ones.
    EXPECT_LT(editor.gas.object->SiblingIndex(), editor.brake.object->SiblingIndex());
}

TEST(LayoutEditor, ClosingBringsBackWhatIsStoredEvenAfterAReset) {
    Store("Gas", {{700, 300, 0}, {1.2f, 1.2f, 1.2f}, 0.6f, true});
    Editor editor = MakeEditor();
    ExpectAt(editor.gas, {700, 300}, 1.2f, 0.6f);

    editor.system->StartUIPropertySystem();
    editor.Drag(editor.brake, {1000, 600});
    editor.system->StopUIPropertySystem();
    // Brake has no stored entry, so closing returns it to its own place, while Gas returns to its
    // stored one.
    ExpectAt(editor.brake, {400, 100}, 1, kFaceAlpha);
    ExpectAt(editor.gas, {700, 300}, 1.2f, 0.6f);

    // A reset puts every control at its own place, and closing without saving undoes it.
    editor.system->StartUIPropertySystem();
    editor.system->Reset();
    ExpectAt(editor.gas, {100, 100}, 1, kFaceAlpha);
    editor.system->StopUIPropertySystem();
    ExpectAt(editor.gas, {700, 300}, 1.2f, 0.6f);
    EXPECT_FLOAT_EQ(Stored("Gas")->uiScale.x, 1.2f);

    // Reset and save: the defaults are what is stored.
    editor.system->StartUIPropertySystem();
    // Saving after a reset writes the default values as an entry of their own; the key is not
    // removed from the layout.
    editor.system->Reset();
    editor.system->Save();
    EXPECT_FLOAT_EQ(Stored("Gas")->uiAnchoredPosition.x, 100);
    EXPECT_FLOAT_EQ(Stored("Gas")->uiScale.x, 1);
    EXPECT_FLOAT_EQ(Stored("Gas")->uiTransparentVal, kFaceAlpha);
}

TEST(LayoutEditor, AStoredLayoutThatDoesNotFitOrMakesNoSense) {
    // Its right edge would lie beyond the screen: back to its own place, keeping its size and opacity.
    Store("Gas", {{1800, 100, 0}, {0.8f, 0.8f, 0.8f}, 0.4f, true});
    // Each value is judged by itself: the far place falls back to the control's own, the zero
    // scale becomes 1, and the opacity 5 is cut to 1 rather than replaced by the default 0.9.
    Store("Brake", {{1e30f, 100, 0}, {0, 0, 0}, 5, true});
    Store("Horn", {{10, 10, 0}, kUnitScale, 1, true});
    Store("Left", {{10, 10, 0}, kUnitScale, 0, true});
    test::LogCapture log;
    Editor editor = MakeEditor();
    ExpectAt(editor.gas, {100, 100}, 0.8f, 0.4f);
    ExpectAt(editor.brake, {400, 100}, 1, 1);
    // One message each for Gas and Brake. Horn and Left are stored too, but no control in the
    // scene answers to them yet.
    EXPECT_EQ(log.Count("Ekran dışında"), 2);
    // Never so faint that it cannot be found again.
    Control left = AddControl(*editor.canvas, "Left", {700, 100});
    // This control came after the start, so it is registered by hand and Load() is called again to
    // apply its stored opacity of 0, which is raised to the minimum.
    editor.system->uireference["Left"] = left.property;
    left.property->DefaultInfo();
    editor.system->Load();
    EXPECT_FLOAT_EQ(left.face->color.a, UIProperty::kMinimumOpacity);

    // A key that no control has stays in the layout.
    editor.system->StartUIPropertySystem();
    editor.Drag(editor.gas, {600, 600});
    editor.system->Save();
    EXPECT_NE(Stored("Horn"), nullptr);
}

TEST(LayoutEditor, TheScreenEndsAtItsRightAndTopEdges) {
    Editor editor = MakeEditor();
    struct Case {
        Vec2 position;
        bool inside;
    };
    // The position is the lower left corner of a 200 by 200 control. A right edge at 1720 + 200 =
    // 1920 or a top edge at 880 + 200 = 1080 already counts as outside, while 0 on the left and
    // bottom is inside.
    for (const Case& c : {Case{{0, 0}, true}, Case{{1720, 0}, false}, Case{{1719, 879}, true}, Case{{0, 880}, false}}) {
        editor.gas.object->Get<RectTransform>()->SetAnchoredPosition(c.position);
        EXPECT_EQ(editor.gas.property->UIInCanvas(), c.inside) << c.position.x << ", " << c.position.y;
    }

    // The steering wheel is judged by its first image, not by its root.
    Control wheel = AddControl(*editor.canvas, std::string(UIProperty::kSteeringWheelKey), {1800, 100});
    SceneObject& rim = wheel.object->AddChild("Rim");
    rim.Add<RectTransform>().Place({0, 0}, {0, 0}, {50, 50});
    // The root reaches from 1800 to 2000 and leaves the screen, but the rim ends at 1850. Under
    // another key the root is what counts, and the same control is outside.
    wheel.property->reference.uiTransparentImage = {&rim.Add<UiImage>()};
    EXPECT_TRUE(wheel.property->UIInCanvas());
    wheel.property->reference.key = "Wheel";
    EXPECT_FALSE(wheel.property->UIInCanvas());
}

TEST(LayoutEditor, AMoveOrSizeThatLeavesTheScreenIsTakenBack) {
    Editor editor = MakeEditor();
    editor.system->StartUIPropertySystem();
    editor.Drag(editor.gas, {1850, 500});
    EXPECT_NEAR(editor.gas.Position().x, 100, 0.01f);

    editor.Drag(editor.gas, {1600, 100});
    // At x = 1600, scale 1.5 ends at 1600 + 300 = 1900 and is allowed, while scale 2 would end at
    // 2000. The refused size goes back to 1, not to the 1.5 accepted just before.
    editor.size->SetValue(150);
    EXPECT_FLOAT_EQ(editor.gas.Scale(), 1.5f);
    editor.size->SetValue(200);
    EXPECT_FLOAT_EQ(editor.gas.Scale(), 1);  // The size it had when selected.
    EXPECT_FLOAT_EQ(editor.size->Value(), 100);
    EXPECT_FLOAT_EQ(editor.system->WorkingEntry("Gas")->uiScale.x, 1);
}

TEST(LayoutEditor, TheHistoryKeepsFiveStepsAndSkipsRepeats) {
    Editor editor = MakeEditor();
    editor.system->StartUIPropertySystem();
    editor.Select(editor.gas);
    std::vector<UIPropertyBackInfo>& history = editor.system->uiBackInfo;
    ASSERT_EQ(history.size(), 1u);
    EXPECT_TRUE(history[0].isFirstData);

    // Same key, place and kind as the last step: not a step.
    editor.system->SaveProperty(UIBackType::Position, false);
    EXPECT_EQ(history.size(), 1u);

    for (int i = 1; i <= 7; ++i) {
        // The place is written straight into the reference that SaveProperty() reads, so each pass
        // differs from the last step and is recorded.
        editor.gas.property->reference.parentPos = {static_cast<float>(i), 0, 0};
        editor.system->SaveProperty(UIBackType::Position, false);
        EXPECT_EQ(history.size(), static_cast<std::size_t>(std::min(i + 1, 6))) << i;
    }
    // The selection and seven steps make eight entries, of which the newest six remain. The
    // selection and place 1 have dropped off the front, leaving 2 to 7.
    EXPECT_FALSE(history.front().isFirstData);
    EXPECT_FLOAT_EQ(history.front().backPos.x, 2);
    EXPECT_FLOAT_EQ(history.back().backPos.x, 7);
    editor.system->SaveProperty(UIBackType::Position, false);
    // Had the repeat been recorded, everything would have moved down by one and this slot would
    // hold 7.
    EXPECT_FLOAT_EQ(history[4].backPos.x, 6);
}

TEST(LayoutEditor, UndoBringsBackPlaceSizeAndOpacity) {
    Editor editor = MakeEditor();
    editor.system->StartUIPropertySystem();
    editor.Drag(editor.gas, {900, 500});
    ASSERT_EQ(editor.system->uiBackInfo.size(), 2u);

    // Two steps: the first is applied and kept.
    editor.system->BackProperty();
    ExpectAt(editor.gas, {100, 100}, 1, kFaceAlpha);
    EXPECT_EQ(editor.system->uiBackInfo.size(), 1u);

    editor.size->SetValue(50);
    editor.opacity->SetValue(0.3f);
    // The history now holds the selection, the size step and the opacity step; changes of
    // different kinds are kept apart.
    ASSERT_EQ(editor.system->uiBackInfo.size(), 3u);
    // Three: the second to last is applied, the last two go.
    editor.system->BackProperty();
    // The size step was taken before the fade, so applying it keeps scale 0.5 and brings back
    // opacity 0.9.
    ExpectAt(editor.gas, {100, 100}, 0.5f, kFaceAlpha);
    EXPECT_FLOAT_EQ(editor.system->WorkingEntry("Gas")->uiTransparentVal, kFaceAlpha);
    EXPECT_FLOAT_EQ(editor.opacity->Value(), kFaceAlpha);
    // Undo also moves the opacity slider back, and that must not be recorded as a new step, or the
    // history would never run out.
    EXPECT_EQ(editor.system->uiBackInfo.size(), 1u);

    // One: it is applied and the history is empty; then undo does nothing.
    editor.system->BackProperty();
    ExpectAt(editor.gas, {100, 100}, 1, kFaceAlpha);
    EXPECT_FLOAT_EQ(editor.system->WorkingEntry("Gas")->uiScale.x, 1);
    EXPECT_TRUE(editor.system->uiBackInfo.empty());
    editor.system->BackProperty();
    ExpectAt(editor.gas, {100, 100}, 1, kFaceAlpha);
}

TEST(LayoutEditor, AControlMadeAtRunTimeWaitsForTheEditorAndKeepsItsOwnDefaults) {
    Store("Horn", {{800, 400, 0}, {1.5f, 1.5f, 1.5f}, 0.7f, true});
    UiScreen::SetSize(kScreen);
    SceneObject& canvas = SceneObject::Create("Run-time Canvas");
    canvas.Add<Canvas>();
    canvas.Add<RectTransform>();
    Control horn = AddControl(canvas, "Horn", {50, 50}, true);
    // No editor exists yet, so the control stays at its own place although an entry for its key is
    // stored.
    test::RunSeconds(0.35);
    ExpectAt(horn, {50, 50}, 1, kFaceAlpha);

    Editor editor = MakeEditor();
    test::RunSeconds(0.2);
    // The test never registers Horn: the control does so itself within a short time of the
    // editor's appearing, and then gets its stored layout.
    ASSERT_TRUE(editor.system->uireference.contains("Horn"));
    ExpectAt(horn, {800, 400}, 1.5f, 0.7f);
    EXPECT_TRUE(horn.property->isLoadSystem);

    editor.system->StartUIPropertySystem();
    editor.system->Reset();
    // The defaults are those from before the stored layout was applied; taken later, a reset would
    // lead to {800, 400}.
    ExpectAt(horn, {50, 50}, 1, kFaceAlpha);
}

}  // namespace
}  // namespace dravelin
