// Scene objects: end-of-frame destruction, safe handles, copies, sibling order, paths, kept
// objects.
#include "Recorder.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using engine::Game;
using engine::GameObject;
using engine::Handle;

namespace {

// A registered component with a value field, a reference into its own subtree and one outside.
struct Linker : engine::Component {
    int count = 0;
    engine::Text* label = nullptr;  // a child's text
    GameObject* outside = nullptr;  // an object outside the copied subtree
    // The elements are remapped one by one, as the single pointer above is: a list holding the
    // original's button must hold the copy's button after copying.
    std::vector<engine::Button*> buttons;
};

// Lists direct children only, in sibling order, so comparing the result checks both who the
// children are and how they are ordered. An object without children gives an empty list.
std::vector<std::string> Names(const GameObject& parent) {
    std::vector<std::string> names;
    for (const auto& child : parent.Children()) {
        names.push_back(child->Name());
    }
    return names;
}

}  // namespace

TEST(SceneObjects, DestroyTakesEffectAtTheEndOfTheFrame) {
    // Declared before the game so that it is destroyed after it: the recorder keeps a raw pointer
    // to this vector.
    std::vector<std::string> journal;
    Game game;
    GameObject* doomed = game.Scenes().Active().CreateObject("D");
    doomed->CreateChild("Kid")->AddComponent<Recorder>()->journal = &journal;
    // Taken while the object is alive. After Step the raw pointer may only be compared, never
    // followed, so the handle is what tells that the object is gone.
    Handle<GameObject> handle(doomed);
    // Empties the journal so that the list compared at the end holds only what is written from the
    // Destroy call on.
    journal.clear();

    doomed->Destroy();
    EXPECT_TRUE(doomed->IsDestroying());
    EXPECT_EQ(game.Scenes().Find("D"), doomed) << "still there until the frame ends";
    // Destroy only marked the object. This frame still runs the child's Start, Update and
    // LateUpdate, and the removal follows them, which is why the expected journal ends with
    // OnDisable and OnDestroy.
    game.Step();
    EXPECT_FALSE(handle) << "freed at the end of the frame";
    EXPECT_EQ(game.Scenes().Find("D"), nullptr);
    // It got its Update in that frame, then OnDisable and OnDestroy once.
    EXPECT_EQ(journal, (std::vector<std::string>{"Kid.Start", "Kid.Update", "Kid.LateUpdate",
                                                 "Kid.OnDisable", "Kid.OnDestroy"}));
}

// Destroying a component follows the same end-of-frame rule as destroying an object, but takes
// away just that component: the object is still found by name and merely no longer has a Recorder.
TEST(SceneObjects, DestroyedComponentIsRemovedAndItsObjectStays) {
    Game game;
    GameObject* object = game.Scenes().Active().CreateObject("O");
    auto* recorder = object->AddComponent<Recorder>();
    Handle<Recorder> handle(recorder);
    recorder->Destroy();
    recorder->Destroy();  // twice is harmless
    game.Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(game.Scenes().Find("O"), object);
}

// The registered fields cover the cases a copy must tell apart: a plain value, a pointer into the
// copied subtree, a pointer out of it and a list of pointers. Registration comes before
// Instantiate, so the type's fields are known when the component is copied.
TEST(SceneObjects, InstantiateCopiesSubtreeNamesCloneAndRedirectsInnerReferences) {
    engine::ComponentRegistry::Shared()
        .Register<Linker>("TestLinker")
        .Field("count", &Linker::count)
        .Field("label", &Linker::label)
        .Field("outside", &Linker::outside)
        .Field("buttons", &Linker::buttons);
    Game game;
    GameObject* other = game.Scenes().Active().CreateObject("Other");
    GameObject* original = game.Scenes().Active().CreateObject("Item");
    original->SetTag("cell");
    original->Transform().anchoredPosition = {10, 20};
    GameObject* labelObject = original->CreateChild("Label");
    auto* text = labelObject->AddComponent<engine::Text>();
    text->text = "七";
    auto* button = original->AddComponent<engine::Button>();
    auto* linker = original->AddComponent<Linker>();
    linker->count = 7;
    linker->label = text;
    // The same object serves as the outside reference and, below, as the parent of the first copy.
    // Being the copy's parent does not make it part of the copied subtree, so the pointer must
    // come through unchanged.
    linker->outside = other;
    linker->buttons = {button};

    GameObject* copy = GameObject::Instantiate(*original, other);
    EXPECT_EQ(copy->Name(), "Item(Clone)");
    EXPECT_EQ(copy->Parent(), other);
    EXPECT_EQ(copy->Tag(), "cell");
    EXPECT_EQ(copy->Transform().anchoredPosition, (engine::Vec2{10, 20}));
    // Fatal, because Child(0) is used right below. The checks on the copied component and on the
    // size of its button list are fatal for the same reason.
    ASSERT_EQ(copy->ChildCount(), 1);
    EXPECT_EQ(copy->Child(0)->Name(), "Label") << "only the top of the copy is renamed";
    auto* copied = copy->GetComponent<Linker>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->count, 7);
    EXPECT_EQ(copied->label, copy->Child(0)->GetComponent<engine::Text>());
    // Together with the line above this shows that the label pointer was redirected: it is the
    // copy's own text, not the original's, while the characters in it are equal.
    EXPECT_NE(copied->label, text);
    EXPECT_EQ(copied->label->text, "七");
    EXPECT_EQ(copied->outside, other) << "references outside the copy stay";
    ASSERT_EQ(copied->buttons.size(), 1u);
    EXPECT_EQ(copied->buttons[0], copy->GetComponent<engine::Button>());
    EXPECT_TRUE(copied->IsActiveAndEnabled());

    // Without a parent argument the copy becomes a root object, even though it could have been
    // placed beside or under something else.
    GameObject* second = GameObject::Instantiate(*original);
    EXPECT_EQ(second->Parent(), nullptr);
    EXPECT_EQ(second->Name(), "Item(Clone)");

    // The new parent is the object being copied. The original had just "Label" before the call,
    // since the earlier copies went elsewhere, so the new copy must hold "Label" alone. If it also
    // held an "Item(Clone)", the copying would have picked up its own result.
    GameObject* inside = GameObject::Instantiate(*original, original);
    EXPECT_EQ(inside->Parent(), original) << "a copy placed inside its original";
    EXPECT_EQ(Names(*inside), (std::vector<std::string>{"Label"}));
    EXPECT_EQ(Names(*original), (std::vector<std::string>{"Label", "Item(Clone)"}));
}

TEST(SceneObjects, SiblingOrderAndParentChanges) {
    Game game;
    GameObject* parent = game.Scenes().Active().CreateObject("Parent");
    // New children are appended, so the starting order is a, b, c, d. The moves below build on one
    // another, each starting from the order the previous one left.
    for (const char* name : {"a", "b", "c", "d"}) {
        parent->CreateChild(name);
    }
    parent->Find("d")->SetAsFirstSibling();
    EXPECT_EQ(Names(*parent), (std::vector<std::string>{"d", "a", "b", "c"}));
    parent->Find("a")->SetAsLastSibling();
    EXPECT_EQ(Names(*parent), (std::vector<std::string>{"d", "b", "c", "a"}));
    // The index is the place the child has after the move: c leaves position 2 of d, b, c, a and
    // lands at 1, which pushes b from 1 to 2.
    parent->Find("c")->SetSiblingIndex(1);
    EXPECT_EQ(Names(*parent), (std::vector<std::string>{"d", "c", "b", "a"}));
    EXPECT_EQ(parent->Find("b")->SiblingIndex(), 2);

    engine::LogCapture log;
    GameObject* b = parent->Find("b");
    b->CreateChild("x");
    // At this point x is below b and b is below parent, so this request would close a loop. It
    // must be refused with a logged error and leave parent a root object.
    parent->SetParent(b->Find("x"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "below itself"));
    EXPECT_EQ(parent->Parent(), nullptr);

    // A null parent makes b a root object together with its subtree: its child is now reached as
    // "b/x", and the old path through "Parent" finds nothing.
    b->SetParent(nullptr);
    EXPECT_EQ(b->Parent(), nullptr);
    EXPECT_EQ(game.Scenes().Find("b/x"), b->Find("x"));
    EXPECT_EQ(game.Scenes().Find("Parent/b"), nullptr);
}

TEST(SceneObjects, FindByPathAndName) {
    Game game;
    GameObject* canvas = game.Scenes().Active().CreateObject("Canvas");
    GameObject* cell = canvas->CreateChild("Grid")->CreateChild("3");
    GameObject* hidden = canvas->CreateChild("Hidden");
    // Inactive on purpose: the searches below must find this object by its path but not by its
    // plain name.
    hidden->SetActive(false);
    EXPECT_EQ(game.Scenes().Find("Canvas/Grid/3"), cell);
    EXPECT_EQ(game.Scenes().Find("3"), cell) << "a plain name finds an active object anywhere";
    EXPECT_EQ(game.Scenes().Find("Canvas/Hidden"), hidden) << "a path finds inactive ones too";
    EXPECT_EQ(game.Scenes().Find("Hidden"), nullptr);
    EXPECT_EQ(game.Scenes().Find("Canvas/Nope/3"), nullptr);
    // A relative path starts at the object itself: the first ".." leads from "3" to "Grid", the
    // second to "Canvas", and "Hidden" is then looked up among the children of "Canvas".
    EXPECT_EQ(cell->Find("../../Hidden"), hidden);
    EXPECT_EQ(cell->Path(), "Canvas/Grid/3");
    cell->SetTag("cell");
    EXPECT_EQ(game.Scenes().FindWithTag("cell"), (std::vector<GameObject*>{cell}));
}

TEST(SceneObjects, KeptObjectsSurviveSceneChanges) {
    Game game;
    GameObject* loader = game.Scenes().Active().CreateObject("Loader");
    GameObject* plain = game.Scenes().Active().CreateObject("Plain");
    Handle<GameObject> plainHandle(plain);
    // Must come before the scene change. Plain, which is not kept, is already gone when NewScene
    // returns, with no Step in between.
    loader->DontDestroyOnLoad();
    game.Scenes().NewScene("next");
    EXPECT_FALSE(plainHandle);
    EXPECT_EQ(game.Scenes().Find("Loader"), loader);
    EXPECT_TRUE(loader->ActiveInHierarchy());
    EXPECT_EQ(game.Scenes().Active().Name(), "next");
    // The kept object is also still drawn, and nothing of the old scene is left in the order.
    EXPECT_EQ(game.Scenes().DrawOrder(), (std::vector<const GameObject*>{loader}));
}

TEST(SceneObjects, WorldPlacementOnTheCanvas) {
    Game game;
    GameObject* panel = game.Scenes().Active().CreateObject("Panel");
    auto& rect = panel->Transform();
    rect.anchorMin = rect.anchorMax = {0.5f, 0};  // bottom centre of the canvas
    // The anchor lies at (360, 0) on the 720 by 1280 canvas, so the pivot is at (360, 300). With
    // the pivot in the middle of a 600 by 360 panel, it spans 60 to 660 across and 120 to 480
    // upwards.
    rect.anchoredPosition = {0, 300};
    rect.sizeDelta = {600, 360};
    GameObject* button = panel->CreateChild("Button");
    button->Transform().anchorMin = button->Transform().anchorMax = {0, 1};  // panel's top-left
    button->Transform().pivot = {0, 1};
    button->Transform().sizeDelta = {100, 50};
    // The panel's top-left corner is at (60, 480), so the button's own top-left corner, its pivot,
    // lands at (70, 470).
    button->Transform().anchoredPosition = {10, -10};

    EXPECT_EQ(rect.Position(), (engine::Vec2{360, 300}));
    // CanvasRect counts y downwards from the top of the canvas, whereas positions count upwards
    // from the bottom. The panel's upper edge at 480 therefore becomes 1280 - 480 = 800.
    EXPECT_EQ(rect.CanvasRect(), (engine::Rect{60, 1280 - 480, 600, 360}));
    EXPECT_EQ(button->Transform().CanvasRect(), (engine::Rect{70, 1280 - 470, 100, 50}));
    // SetPosition places the pivot, here the top-left corner. The button then covers 200 to 300
    // across and 150 to 200 upwards, so the point at height 180 is inside and the one at 210 is
    // above it.
    button->Transform().SetPosition({200, 200});
    EXPECT_EQ(button->Transform().Position(), (engine::Vec2{200, 200}));
    EXPECT_TRUE(button->Transform().ContainsWorldPoint({250, 180}));
    EXPECT_FALSE(button->Transform().ContainsWorldPoint({250, 210}));
    rect.localScale = {2, 2};
    EXPECT_EQ(button->Transform().WorldScale(), (engine::Vec2{2, 2}));
    EXPECT_EQ(button->Transform().CanvasRect().w, 200);
}

// Every placement below turned, scaled and stretched parents is the product of the levels' own
// matrices, bit for bit: the world matrix found in one walk up the parents composes them in the
// same order as asking each level for its own.
TEST(SceneObjects, DeepPlacementComposesEveryLevelExactly) {
    Game game;
    GameObject* object = game.Scenes().Active().CreateObject("L0");
    std::vector<GameObject*> chain = {object};
    for (int level = 1; level < 7; ++level) {
        object = object->CreateChild("L" + std::to_string(level));
        chain.push_back(object);
    }
    for (std::size_t i = 0; i < chain.size(); ++i) {
        auto& rect = chain[i]->Transform();
        // Runs from 1 to 7, giving each level its own anchors, offsets, size and turn. Odd levels
        // also have a negative vertical scale, so mirroring takes part in the product.
        const float f = static_cast<float>(i) + 1;
        rect.anchorMin = {0.1f * f, 0.05f * f};
        rect.anchorMax = {0.3f + 0.05f * f, 0.9f};
        rect.pivot = {0.3f, 0.7f};
        rect.anchoredPosition = {13.7f * f, -7.3f * f};
        rect.sizeDelta = {31.1f / f, 17.9f * f};
        rect.localScale = {1.1f, i % 2 ? -0.9f : 1.3f};
        rect.localRotation = 11.5f * f;
    }
    engine::Affine2 world;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const auto& rect = chain[i]->Transform();
        // The parent's matrix stands on the left. The root's own matrix starts the product, so no
        // extra multiplication can add rounding to a comparison that allows none.
        world = i == 0 ? rect.LocalMatrix() : world * rect.LocalMatrix();
        const engine::Affine2 found = rect.WorldMatrix();
        EXPECT_EQ((std::array{found.a, found.b, found.c, found.d, found.tx, found.ty}),
                  (std::array{world.a, world.b, world.c, world.d, world.tx, world.ty}))
            << "level " << i;
        // In an object's local space the rectangle starts at zero in one corner, so half of its
        // size is the centre whatever the pivot is.
        EXPECT_EQ(rect.WorldCenter(), world.Apply(rect.Size() * 0.5f)) << "level " << i;
    }
    auto& leaf = chain.back()->Transform();
    const engine::Vec2 before = leaf.Position();
    // Moves the leaf away and back through six turned and scaled parents. That rounds, so the
    // position is compared within a thousandth of a unit, unlike the exact matrices above.
    leaf.SetPosition(before + engine::Vec2{5, -3});
    leaf.SetPosition(before);
    EXPECT_NEAR(leaf.Position().x, before.x, 1e-3f);
    EXPECT_NEAR(leaf.Position().y, before.y, 1e-3f);
    EXPECT_TRUE(leaf.ContainsWorldPoint(leaf.WorldCenter()));
}
