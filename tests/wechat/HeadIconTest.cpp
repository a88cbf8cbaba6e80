// Avatar downloads from a loopback server: the address with "96", one at a time, the cache, and
// failures that call no handler.
#include "engine/log/Log.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "services/HttpServer.h"
#include "wechat/HeadIcon.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

namespace zeph {
namespace {

// The 96 x 96 picture of the tests, beside the assets folder.
std::string AvatarBytes() {
    const char* assets = std::getenv("ZEPH_ASSETS");
    // The picture is looked up beside the assets folder: with ZEPH_ASSETS set to "/src/assets" it
    // is "/src/tests/images/avatar96.png". Without the variable the parent of "assets" is empty,
    // and the path is relative to the working directory.
    const auto file = std::filesystem::path(assets ? assets : "assets").parent_path() /
                      "tests/images/avatar96.png";
    std::ifstream in(file, std::ios::binary);
    // A missing file gives an empty string, which SetUp turns into a failure before any test runs.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HeadIconTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(avatar.empty());
        std::string error;
        ASSERT_TRUE(server.Start(0, error)) << error;
        icons = game.Scenes().Active().CreateObject("icons")->AddComponent<HeadIcon>();
    }
    void TearDown() override { server.Stop(); }

    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }
    void RunUntilIdle() {
        // Downloads make progress only while the game steps. The 1 ms sleep gives the server
        // thread time to answer, and the limit of 5000 rounds, at least five seconds, ends a
        // download that hangs.
        for (int i = 0; i < 5000 && icons->PendingCount() > 0; ++i) {
            game.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(icons->PendingCount(), 0u) << "the downloads did not end in time";
    }
    std::vector<std::string> Paths() {
        // The server's handler appends to paths while the test reads it, so both take the mutex
        // and the caller gets a copy.
        const std::lock_guard lock(mutex);
        return paths;
    }

    std::unique_ptr<engine::LogCapture> log = std::make_unique<engine::LogCapture>();
    // Declared before the server, as are the mutex and paths, because its handler uses them:
    // members are destroyed in reverse order, so the server goes first.
    const std::string avatar = AvatarBytes();
    std::mutex mutex;
    std::vector<std::string> paths;
    services::HttpServer server{[this](const services::HttpServerRequest& request) {
        const std::lock_guard lock(mutex);
        paths.push_back(request.target);
        // Matches by prefix because HeadIcon appends "96" to the address: "face" arrives here as
        // "/face96".
        if (request.target.starts_with("/face")) {
            return services::HttpServerResponse{
                .status = 200, .contentType = "image/png", .body = avatar};
        }
        if (request.target.starts_with("/text")) {
            return services::HttpServerResponse{.status = 200, .body = "<html>no picture</html>"};
        }
        return services::HttpServerResponse{.status = 404, .body = "missing"};
    }};
    engine::Game game;
    HeadIcon* icons = nullptr;
};

TEST_F(HeadIconTest, TheSecondRequestOfAnAddressIsAnsweredFromTheCache) {
    std::vector<HeadIcon::Picture> got;
    const auto keep = [&](const std::string& url, const HeadIcon::Picture& picture) {
        EXPECT_EQ(url, Url("face") + "96");
        got.push_back(picture);
    };
    // Both requests are made before any frame runs, so the second is queued while the first is
    // still unanswered. It must still end in one download.
    icons->GetIcon(Url("face"), keep);
    icons->GetIcon(Url("face"), keep);
    RunUntilIdle();
    ASSERT_EQ(got.size(), 2u);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0]->width, 96);
    EXPECT_EQ(got[0]->height, 96);
    // Compares the pointers, not the pixels: both handlers get the same picture object.
    EXPECT_EQ(got[1], got[0]);
    EXPECT_EQ(Paths(), std::vector<std::string>{"/face96"});
    EXPECT_EQ(icons->CachedCount(), 1u);
}

TEST_F(HeadIconTest, AFailedDownloadCallsNoHandlerAndTheNextOneStillRuns) {
    int handled = 0;
    const auto count = [&](const std::string&, const HeadIcon::Picture&) { ++handled; };
    // Three ways to fail come before the one success: a 404, a 200 whose body is no picture, and a
    // port where the test server does not listen. The last request proves that none of them blocks
    // the queue.
    icons->GetIcon(Url("gone"), count);
    icons->GetIcon(Url("text"), count);
    icons->GetIcon("http://127.0.0.1:1/", count);
    icons->GetIcon(Url("face"), count);
    RunUntilIdle();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(icons->CachedCount(), 1u);
    int errors = 0;
    for (const engine::LogEntry& entry : log->Entries()) {
        errors += entry.message.starts_with("error:") ? 1 : 0;
    }
    // One error for each failed download, and none for the face.
    EXPECT_EQ(errors, 3);
}

}  // namespace
}  // namespace zeph
