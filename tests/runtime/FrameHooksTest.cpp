// The frame passes call Update and LateUpdate only on components whose type overrides them; every
// other hook still reaches every component, and changes made during a pass behave as before.
#include "Recorder.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/scene/ComponentHooks.h"
#include "engine/scene/Game.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TempAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>

using engine::ComponentHooks;
using engine::Game;
using engine::GameObject;

namespace {

// Writes lifecycle calls as "<object name>.<Call>" into a journal; overrides no hook itself.
class Journaled : public engine::Component {
public:
    std::vector<std::string>* journal = nullptr;  // where calls are written

protected:
    void Note(const char* call) {
        if (journal) {
            journal->push_back(Object().Name() + "." + call);
        }
    }
};

// Writes every lifecycle call but has no Update or LateUpdate of its own.
class Quiet : public Journaled {
protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Has no frame hook at all (no Start either): the frame passes never collect it.
class Inert : public Journaled {
protected:
    void OnEnable() override { Note("Inert.OnEnable"); }
    void OnDisable() override { Note("Inert.OnDisable"); }
    void OnDestroy() override { Note("Inert.OnDestroy"); }
};

struct OnlyUpdate : engine::Component {
    void Update(float) override {}
};
struct OnlyLate : engine::Component {
    void LateUpdate(float) override {}
};
// Inherits its base's Update.
struct BelowUpdate : OnlyUpdate {};
// Overrides where a derived class cannot see it.
class PrivateUpdate : public engine::Component {
    void Update(float) override {}
};
struct Sealed final : engine::Component {};

// The Update and LateUpdate calls of a journal, in order.
std::vector<std::string> FrameCalls(const std::vector<std::string>& journal) {
    std::vector<std::string> calls;
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(calls),
                 [](const std::string& call) {
                     return call.ends_with(".Update") || call.ends_with(".LateUpdate");
                 });
    return calls;
}

// Objects A, B, C under a root R: A and C carry Recorders, B a Quiet and an Inert, R an Inert.
struct Row {
    std::vector<std::string> journal;
    Game game;
    GameObject* root = game.Scenes().Active().CreateObject("R");
    GameObject* a = root->CreateChild("A");
    GameObject* b = root->CreateChild("B");
    GameObject* c = root->CreateChild("C");
    Recorder* first = a->AddComponent<Recorder>();
    Quiet* quiet = b->AddComponent<Quiet>();
    Inert* inert = b->AddComponent<Inert>();
    Recorder* last = c->AddComponent<Recorder>();
    Inert* rootInert = root->AddComponent<Inert>();

    Row() {
        first->journal = &journal;
        quiet->journal = &journal;
        inert->journal = &journal;
        last->journal = &journal;
        rootInert->journal = &journal;
    }
};

// Runs `act` from inside A's Update in the next frame.
class Acting : public engine::Component {
public:
    std::function<void()> act;  // run once, in the first Update after it is set

protected:
    void Update(float) override {
        if (act) {
            std::exchange(act, {})();
        }
    }
};

}  // namespace

TEST(FrameHooks, TypesDeclareTheHooksTheyOverride) {
    struct Case {
        const char* type;
        std::uint8_t hooks;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {"Inert", ComponentHooks::Of<Inert>(), 0},
        {"Quiet", ComponentHooks::Of<Quiet>(), ComponentHooks::kStart},
        {"OnlyUpdate", ComponentHooks::Of<OnlyUpdate>(), ComponentHooks::kUpdate},
        {"OnlyLate", ComponentHooks::Of<OnlyLate>(), ComponentHooks::kLateUpdate},
        {"Recorder", ComponentHooks::Of<Recorder>(), ComponentHooks::kAll},
        {"BelowUpdate", ComponentHooks::Of<BelowUpdate>(), ComponentHooks::kUpdate},
        {"PrivateUpdate", ComponentHooks::Of<PrivateUpdate>(), ComponentHooks::kUpdate},
        {"Sealed", ComponentHooks::Of<Sealed>(), ComponentHooks::kAll},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.hooks, c.expected) << c.type;
    }
}

TEST(FrameHooks, AComponentWithoutFrameHooksStillGetsEveryOtherHook) {
    Row row;
    row.game.Step();
    row.b->SetActive(false);
    row.b->SetActive(true);
    row.game.Step();
    row.quiet->Destroy();
    row.game.Step();
    row.b->Destroy();
    row.game.Step();
    const auto& j = row.journal;
    // Awake and the first OnEnable ran before the journal was attached.
    std::vector<std::string> quiet;
    std::copy_if(j.begin(), j.end(), std::back_inserter(quiet),
                 [](const std::string& call) { return call.starts_with("B."); });
    EXPECT_EQ(quiet,
              (std::vector<std::string>{"B.Start", "B.OnDisable", "B.Inert.OnDisable", "B.OnEnable",
                                        "B.Inert.OnEnable", "B.OnDisable", "B.OnDestroy",
                                        "B.Inert.OnDisable", "B.Inert.OnDestroy"}));
    std::vector<std::string> frames;
    for (int i = 0; i < 4; ++i) {
        frames.insert(frames.end(), {"A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"});
    }
    EXPECT_EQ(FrameCalls(j), frames);
}

TEST(FrameHooks, CopiedAndLayoutBuiltComponentsKeepTheirHooks) {
    zeph_test::TempAssets assets;
    assets.Write("layouts/hooks.json", R"({"objects": [{"name": "L", "components": [
        {"type": "FrameHooksQuiet"}, {"type": "FrameHooksRecorder"}]}]})");
    engine::ComponentRegistry::Shared().Register<Recorder>("FrameHooksRecorder");
    engine::ComponentRegistry::Shared().Register<Quiet>("FrameHooksQuiet");
    std::vector<std::string> journal;
    Game game;
    ASSERT_TRUE(game.Scenes().LoadSceneNow("hooks"));
    GameObject* built = game.Scenes().Find("L");
    ASSERT_NE(built, nullptr);
    built->GetComponent<Recorder>()->journal = &journal;
    built->GetComponent<Quiet>()->journal = &journal;
    GameObject* copy = GameObject::Instantiate(*built);
    copy->SetName("K");
    copy->GetComponent<Recorder>()->journal = &journal;
    copy->GetComponent<Quiet>()->journal = &journal;
    game.Step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"L.Start", "L.Start", "K.Start", "K.Start", "L.Update",
                                        "K.Update", "L.LateUpdate", "K.LateUpdate"}));
}

// Changes made by one component's Update reach the rest of the same pass as before: what is
// disabled or hidden is skipped at once, what is enabled or added waits for the next frame, and
// what is destroyed still runs to the end of the frame.
TEST(FrameHooks, ChangesMadeDuringUpdateShowAsBefore) {
    struct Case {
        const char* what;
        std::function<void(Row&)> act;  // run from A's Update
        std::vector<std::string> thisFrame;
        std::vector<std::string> nextFrame;
    };
    const std::vector<Case> cases = {
        {"later component disabled",
         [](Row& r) { r.last->SetEnabled(false); },
         {"A.Update", "A.LateUpdate"},
         {"A.Update", "A.LateUpdate"}},
        {"later object hidden",
         [](Row& r) { r.c->SetActive(false); },
         {"A.Update", "A.LateUpdate"},
         {"A.Update", "A.LateUpdate"}},
        {"later component destroyed",
         [](Row& r) { r.last->Destroy(); },
         {"A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"},
         {"A.Update", "A.LateUpdate"}},
        {"own object destroyed",
         [](Row& r) { r.a->Destroy(); },
         {"A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"},
         {"C.Update", "C.LateUpdate"}},
        {"root without frame hooks hidden",
         [](Row& r) { r.root->SetActive(false); },
         {"A.Update"},
         {}},
        {"object without frame hooks hidden and shown",
         [](Row& r) {
             r.b->SetActive(false);
             r.b->SetActive(true);
         },
         {"A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"},
         {"A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"}},
        {"component added before the others",
         [](Row& r) {
             GameObject* added = r.root->CreateChild("N");
             added->SetSiblingIndex(0);
             added->AddComponent<Recorder>()->journal = &r.journal;
         },
         {"A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"},
         {"N.Update", "A.Update", "C.Update", "N.LateUpdate", "A.LateUpdate", "C.LateUpdate"}},
        {"earlier component disabled and enabled again",
         [](Row& r) {
             r.first->SetEnabled(false);
             r.first->SetEnabled(true);
         },
         {"A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"},
         {"A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"}},
        {"quiet object hidden, later component disabled and enabled again",
         [](Row& r) {
             r.b->SetActive(false);
             r.last->SetEnabled(false);
             r.last->SetEnabled(true);
         },
         {"A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"},
         {"A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate"}},
    };
    for (const Case& c : cases) {
        Row row;
        auto* acting = row.a->AddComponent<Acting>();
        row.game.RunFixed(2);
        acting->act = [&] { c.act(row); };
        row.journal.clear();
        row.game.Step();
        EXPECT_EQ(FrameCalls(row.journal), c.thisFrame) << c.what;
        row.journal.clear();
        row.game.Step();
        EXPECT_EQ(FrameCalls(row.journal), c.nextFrame) << c.what;
    }
}
