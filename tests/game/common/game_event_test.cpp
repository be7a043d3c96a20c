/*
 * Pins down which listeners answer a raised GameEvent, in what order, and what happens when the
 * set of listeners changes between or during raises. The fixture builds every listener on an
 * object of its own and lets its response append a name to a shared list, so a whole raise can be
 * compared as one sequence. That list keeps growing over raises unless a test clears it.
 */
#include "game/common/game_event.h"

#include "support/harness.h"

namespace dravelin {
namespace {

class GameEventTest : public testing::Test {
protected:
    // A listener on an object of its own, answering by noting its name.
    GameEventListener& Listen(const std::string& name, bool wired = true) {
        SceneObject& object = SceneObject::Create(name);
        // The event and the response are filled in while the object is inactive, so both are in
        // place before the listener is first enabled.
        object.SetActive(false);
        GameEventListener& listener = object.Add<GameEventListener>();
        listener.Event = event;
        // The name is captured as a copy, because the parameter may refer to a temporary that is
        // gone by the time of the raise.
        if (wired) listener.Response = [this, name] { answered.push_back(name); };
        object.SetActive(true);
        return listener;
    }

    std::shared_ptr<GameEvent> event = std::make_shared<GameEvent>();
    std::vector<std::string> answered;
};

TEST_F(GameEventTest, TheLastRegisteredAnswersFirstAndUnwiredOnesAreSkipped) {
    event->Raise();
    Listen("A");
    Listen("Unwired", false);
    Listen("B");
    event->Raise();
    EXPECT_EQ(answered, (std::vector<std::string>{"B", "A"}));
}

TEST_F(GameEventTest, OnlyEnabledListenersAnswerAndEachOnce) {
    GameEventListener& a = Listen("A");
    a.SetEnabled(false);
    event->Raise();
    EXPECT_TRUE(answered.empty());
    a.SetEnabled(true);
    // Enabling has already registered A, so this second registration must neither add an entry nor
    // make A answer twice.
    event->RegisterListener(a);
    event->Raise();
    EXPECT_EQ(answered, std::vector<std::string>{"A"});
    EXPECT_EQ(event->ListenerCount(), 1);
}

// A response may unregister itself or listeners still to come; none is skipped or called twice, and none that was
// unregistered before its turn answers.
TEST_F(GameEventTest, UnregisteringDuringARaiseDisturbsNoOtherListener) {
    struct Case {
        const char* name;
        std::vector<std::string> unregisteredByC;
        std::vector<std::string> answered;
    };
    const Case cases[] = {
        {"itself", {"C"}, {"D", "C", "B", "A"}},
        {"the next", {"B"}, {"D", "C", "A"}},
        {"all the rest", {"A", "B"}, {"D", "C"}},
        {"one already done", {"D"}, {"D", "C", "B", "A"}},
    };
    for (const Case& c : cases) {
        // A fresh event per case leaves the previous case's listeners on the old event, so the
        // reused names A to D do not mix.
        event = std::make_shared<GameEvent>();
        answered.clear();
        std::map<std::string, GameEventListener*> byName;
        for (const char* name : {"A", "B", "C", "D"}) byName[name] = &Listen(name);
        // With C disabling B, the raise runs D, C, then passes over B and ends with A.
        byName["C"]->Response = [&, c] {
            answered.push_back("C");
            for (const std::string& name : c.unregisteredByC) byName[name]->SetEnabled(false);
        };
        event->Raise();
        EXPECT_EQ(answered, c.answered) << c.name;
    }
}

TEST_F(GameEventTest, AListenerDestroyedBeforeTheRaiseIsGone) {
    Listen("A");
    GameEventListener& b = Listen("B");
    b.Object().Destroy();
    test::RunFrames(1);
    event->Raise();
    EXPECT_EQ(answered, std::vector<std::string>{"A"});
}

}  // namespace
}  // namespace dravelin
