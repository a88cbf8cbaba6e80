// Activation and the component lifecycle: Awake, OnEnable, Start, Update, OnDisable, OnDestroy.
#include "Recorder.h"
#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>

using engine::Game;
using engine::GameObject;

namespace {

// A parent with a child and a grandchild, each carrying a Recorder writing to `journal`.
struct Tree {
    std::vector<std::string> journal;  // outlives the game, whose teardown still writes to it
    Game game;
    // Members are initialised in the order they are declared, so each of these lines relies on the
    // ones above it. Moving the game below the objects would use it before it exists.
    GameObject* parent = game.Scenes().Active().CreateObject("P");
    GameObject* child = parent->CreateChild("C");
    GameObject* grandchild = child->CreateChild("G");

    Tree() {
        for (GameObject* object : {parent, child, grandchild}) {
            // The object is already active, so Awake and OnEnable run inside AddComponent, before
            // the journal is attached, and go unrecorded. Start is still to come with the first
            // Step. The recorders keep the address of this Tree's journal, so a Tree must not be
            // copied or moved; the cases take it by reference.
            object->AddComponent<Recorder>()->journal = &journal;
        }
        journal.clear();
    }
};

}  // namespace

TEST(SceneLifecycle, AddingToActiveObjectAwakesThenEnables) {
    std::vector<std::string> journal;
    Game game;
    GameObject* object = game.Scenes().Active().CreateObject("A");
    // The journal is attached after construction, so Awake is only seen through the flags.
    auto* recorder = object->AddComponent<Recorder>();
    EXPECT_TRUE(recorder->IsActiveAndEnabled());
    recorder->journal = &journal;
    // Start belongs to the first frame after adding, ahead of that frame's Update, and does not
    // come again: three calls in the first step, two in the second.
    game.Step();
    game.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Start", "A.Update", "A.LateUpdate", "A.Update",
                                                 "A.LateUpdate"}));
}

TEST(SceneLifecycle, ActivationChangesCallHooksInTreeOrder) {
    struct Case {
        const char* what;
        std::function<void(Tree&)> act;
        // The whole journal after the act, in order, so an extra or repeated call fails the case
        // too.
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"hide parent",
         [](Tree& t) { t.parent->SetActive(false); },
         {"P.OnDisable", "C.OnDisable", "G.OnDisable"}},
        {"hide child", [](Tree& t) { t.child->SetActive(false); }, {"C.OnDisable", "G.OnDisable"}},
        {"hide and show parent",
         [](Tree& t) {
             t.parent->SetActive(false);
             t.parent->SetActive(true);
         },
         {"P.OnDisable", "C.OnDisable", "G.OnDisable", "P.OnEnable", "C.OnEnable", "G.OnEnable"}},
        {"show parent while child hidden",
         [](Tree& t) {
             // The child keeps its own hidden state while the parent is hidden and shown again, so
             // C and G get no OnEnable. The clear drops the OnDisable calls of the set-up.
             t.child->SetActive(false);
             t.parent->SetActive(false);
             t.journal.clear();
             t.parent->SetActive(true);
         },
         {"P.OnEnable"}},
        {"hide what is hidden",
         [](Tree& t) {
             t.child->SetActive(false);
             t.journal.clear();
             // Hiding the child again changes nothing, and hiding the parent then reports P alone,
             // because C and G were already inactive.
             t.child->SetActive(false);
             t.parent->SetActive(false);
         },
         {"P.OnDisable"}},
        {"move below hidden object",
         [](Tree& t) {
             // H carries no Recorder, so the journal shows just the effect on the moved branch: C
             // and G become inactive through their new parent.
             GameObject* hidden = t.game.Scenes().Active().CreateObject("H");
             hidden->SetActive(false);
             t.child->SetParent(hidden);
         },
         {"C.OnDisable", "G.OnDisable"}},
        {"disable component",
         [](Tree& t) { t.child->GetComponent<Recorder>()->SetEnabled(false); },
         {"C.OnDisable"}},
    };
    for (const Case& c : cases) {
        Tree tree;
        // No frame is run here, so the hooks must be called inside SetActive, SetParent and
        // SetEnabled themselves.
        c.act(tree);
        EXPECT_EQ(tree.journal, c.expected) << c.what;
    }
}

TEST(SceneLifecycle, InactiveObjectsGetNoFramesAndStartWaitsForActivation) {
    Tree tree;
    // Hidden before the first frame, so C and G are awake but have not started.
    tree.child->SetActive(false);
    tree.journal.clear();
    tree.game.Step();
    EXPECT_EQ(tree.journal, (std::vector<std::string>{"P.Start", "P.Update", "P.LateUpdate"}));
    tree.journal.clear();
    tree.child->SetActive(true);
    tree.game.Step();
    // OnEnable comes from SetActive, the rest from the step. The frame goes in passes over the
    // whole tree: the waiting Starts, then all Updates, then all LateUpdates, parents before
    // children. P started in the earlier frame and does not start again.
    EXPECT_EQ(tree.journal,
              (std::vector<std::string>{"C.OnEnable", "G.OnEnable", "C.Start", "G.Start",
                                        "P.Update", "C.Update", "G.Update", "P.LateUpdate",
                                        "C.LateUpdate", "G.LateUpdate"}));
}

TEST(SceneLifecycle, AfterQuietFramesAnEnabledOrAddedComponentStillStartsOnTheNextFrame) {
    Tree tree;
    auto* late = tree.grandchild->GetComponent<Recorder>();
    // Disabled before any frame has run, so this component still has its Start ahead of it when
    // the quiet frames are over.
    late->SetEnabled(false);
    tree.game.RunFixed(3);
    tree.journal.clear();
    late->SetEnabled(true);
    GameObject* added = tree.parent->CreateChild("N");
    // N's journal is attached too late for Awake and OnEnable but in time for Start, which waits
    // for the step.
    added->AddComponent<Recorder>()->journal = &tree.journal;
    tree.game.Step();
    EXPECT_NE(std::find(tree.journal.begin(), tree.journal.end(), "G.Start"), tree.journal.end());
    EXPECT_NE(std::find(tree.journal.begin(), tree.journal.end(), "N.Start"), tree.journal.end());
    // P started during the quiet frames, before the clear, and the new arrivals must not make it
    // start again.
    EXPECT_EQ(std::count(tree.journal.begin(), tree.journal.end(), "P.Start"), 0);
}

// The frame passes keep the components they collected while the trees stay as they are; every
// kind of change made between frames shows in the next frame's Update calls and their order.
TEST(SceneLifecycle, ChangesBetweenFramesShowInTheNextFramesUpdates) {
    struct Case {
        const char* what;
        std::function<void(Tree&)> act;
        // Just the Update calls of the second frame after the change, in tree order.
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Tree&) {}, {"P.Update", "C.Update", "G.Update"}},
        {"a component disabled",
         [](Tree& t) { t.child->GetComponent<Recorder>()->SetEnabled(false); },
         {"P.Update", "G.Update"}},
        {"an object hidden",
         [](Tree& t) { t.grandchild->SetActive(false); },
         {"P.Update", "C.Update"}},
        {"an object moved before its new sibling",
         [](Tree& t) {
             t.grandchild->SetParent(t.parent);
             // Puts G ahead of C under P, so its Update now comes before C's.
             t.grandchild->SetSiblingIndex(0);
         },
         {"P.Update", "G.Update", "C.Update"}},
        {"a sibling order changed",
         [](Tree& t) {
             t.parent->CreateChild("D")->AddComponent<Recorder>()->journal = &t.journal;
             // This frame takes D in as the last child, so the move that follows is a change of
             // order alone. D then comes before C, and G stays behind C as its child.
             t.game.Step();
             t.parent->Find("D")->SetAsFirstSibling();
         },
         {"P.Update", "D.Update", "C.Update", "G.Update"}},
        {"an object destroyed", [](Tree& t) { t.child->Destroy(); }, {"P.Update"}},
        {"a component destroyed",
         [](Tree& t) { t.parent->GetComponent<Recorder>()->Destroy(); },
         {"C.Update", "G.Update"}},
    };
    for (const Case& c : cases) {
        Tree tree;
        // Frames run before the change, so that a list collected from the old tree would show up
        // as a wrong result.
        tree.game.RunFixed(3);
        c.act(tree);
        tree.game.Step();  // a destroyed object or component is gone after this frame
        tree.journal.clear();
        tree.game.Step();
        std::vector<std::string> updates;
        // The dot matters: "P.LateUpdate" ends with "Update" but not with ".Update", so the late
        // calls are left out.
        std::copy_if(tree.journal.begin(), tree.journal.end(), std::back_inserter(updates),
                     [](const std::string& call) { return call.ends_with(".Update"); });
        EXPECT_EQ(updates, c.expected) << c.what;
    }
}

TEST(SceneLifecycle, ExceptionInUpdateIsLoggedAndOtherComponentsRun) {
    struct Thrower : engine::Component {
        void Update(float) override { throw std::runtime_error("boom"); }
    };
    Game game;
    GameObject* object = game.Scenes().Active().CreateObject("T");
    // Added before the Recorder on the same object, so the exception comes from a component ahead
    // of it, and the Recorder's Update shows that the pass went on.
    object->AddComponent<Thrower>();
    // Without a journal the Recorder writes nothing but still counts its updates.
    auto* after = object->AddComponent<Recorder>();
    // Created before the step so that it is in place when the error is logged.
    engine::LogCapture log;
    game.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
    EXPECT_EQ(after->updates, 1);
}
