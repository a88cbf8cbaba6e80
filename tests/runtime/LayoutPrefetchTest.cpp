// Layouts parsed ahead on a worker: a build takes the parsed documents (the file and the files
// it includes, each once) and reports a broken file as a build from the file does.
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/LayoutPrefetch.h"
#include "engine/scene/Game.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TempAssets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GameObject;
using engine::LayoutLoader;
using engine::LayoutPrefetch;

namespace {

// The errors of a build, one a line.
std::string Joined(const std::vector<std::string>& errors) {
    // Joining the errors lets one substring search cover all of them and gives a failed check the
    // full text to print.
    std::string text;
    for (const std::string& error : errors) {
        text += error + "\n";
    }
    return text;
}

TEST(LayoutPrefetch, ABuildTakesTheParsedFileAndItsIncludesOnce) {
    zeph_test::TempAssets assets;
    assets.Write("layouts/main.json", R"({"objects": [{"name": "UI", "children": [
                   {"name": "Panel", "children": [{"include": "window"}]}]}]})");
    assets.Write("layouts/window.json", R"({"objects": [{"name": "Tips"}]})");
    engine::Game game;
    {
        const LayoutPrefetch prefetch("main");
        // This call also orders the test: it returns after the worker has finished, so the writes
        // below cannot race with the parsing. Without it the worker might read the changed files.
        EXPECT_FALSE(LayoutPrefetch::Take("other")) << "waits for the worker; holds no other";
        // Changed on disk after parsing: the first build still shows what was parsed.
        assets.Write("layouts/main.json", R"({"objects": [{"name": "Changed"}]})");
        assets.Write("layouts/window.json", R"({"objects": [{"name": "ChangedTips"}]})");
        // The first load uses up both parsed documents, "main" and the "window" it includes. The
        // included objects take the place of the include entry, hence the path UI/Panel/Tips.
        ASSERT_TRUE(game.Scenes().LoadSceneNow("main"));
        EXPECT_NE(game.Scenes().Find("UI/Panel/Tips"), nullptr);
        ASSERT_TRUE(game.Scenes().LoadSceneNow("main"));
        EXPECT_NE(game.Scenes().Find("Changed"), nullptr) << "a document is taken once";
        LayoutLoader loader(engine::ComponentRegistry::Shared());
        GameObject& root = game.Scenes().Active().RootObject();
        // "window" was taken as part of the first load, so building it again reads the changed
        // file, which has one top-level object.
        ASSERT_EQ(loader.BuildFile("window", root).size(), 1u);
        EXPECT_NE(root.Find("ChangedTips"), nullptr) << "read from the file";
    }
    // With the prefetch out of scope, Take has to come back empty-handed rather than wait.
    EXPECT_FALSE(LayoutPrefetch::Take("main")) << "no prefetch is current any more";
}

TEST(LayoutPrefetch, ABrokenFileIsReportedAsWithoutTheWorker) {
    struct Case {
        const char* layout;
        const char* error;
    };
    // The last layout is well-formed itself; its error comes from the included file, and it must
    // still leave nothing built.
    const std::vector<Case> cases = {
        {"{\"objects\": [}", "not valid JSON"},
        {"[1]", "an object with an \"objects\" array"},
        {R"({"objects": 3})", "an object with an \"objects\" array"},
        {R"({"objects": [], "extra": 1})", "unknown layout member \"extra\""},
        {R"({"objects": [{"include": "broken_part"}]})", "not valid JSON"},
    };
    for (const Case& c : cases) {
        zeph_test::TempAssets assets;
        assets.Write("layouts/broken.json", c.layout);
        // Written for every case, though only the last one includes it.
        assets.Write("layouts/broken_part.json", "{");
        engine::Game game;
        // Locals are destroyed in reverse order, so the prefetch ends before `game` and `assets`
        // do.
        const LayoutPrefetch prefetch("broken");
        LayoutLoader loader(engine::ComponentRegistry::Shared());
        GameObject& root = game.Scenes().Active().RootObject();
        // A failed build returns no objects and also leaves none behind under the root, which the
        // child count confirms.
        EXPECT_TRUE(loader.BuildFile("broken", root).empty()) << c.layout;
        EXPECT_EQ(root.ChildCount(), 0) << c.layout;
        EXPECT_NE(Joined(loader.Errors()).find(c.error), std::string::npos)
            << c.layout << " gave " << Joined(loader.Errors());
    }
}

}  // namespace
