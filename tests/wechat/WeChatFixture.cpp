/*
 * Builds a running game and the local services in one process and gives tests blocking helpers
 * over them. A request goes from NetWork through the proxy to the services, and its answer is
 * picked up by the HTTP poll that each frame runs, so nothing comes back to the game until a
 * helper steps frames or polls. RunUntil is the engine of most helpers: they start an operation,
 * then step until its result shows. Game time and the services' clock are separate, and serverDays
 * moves the latter alone.
 */
#include "WeChatFixture.h"

#include "config/BuildSettings.h"
#include "config/TableManager.h"
#include "engine/http/Http.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/SDKManager.h"
#include "net/NetWork.h"
#include "player/DataManager.h"
#include "player/PlayerDataRecords.h"
#include "player/SaveCodec.h"
#include "player/SaveStore.h"
#include "services/WithdrawalRules.h"
#include "tests/support/LoopbackSocket.h"
#include "tests/support/TestSaveKey.h"
#include "ui/TipsView.h"
#include "wechat/WeChatUtil.h"

#include <chrono>
#include <thread>

namespace zeph {

namespace {

// The cash-out tables of these tests, for the game and the services alike.
constexpr const char* kWithDrawTable = R"([
  {"id": 1, "amount": 0.3, "costAdCoin": "1", "maxCount": -1},
  {"id": 2, "amount": 1.0, "costAdCoin": "1,2", "maxCount": 2}
])";
// Equal bounds leave 0.5 as the one possible ratio, so the result does not depend on chance.
constexpr const char* kWithDrawVideoTable = R"([
  {"id": 1, "amount": 0.3, "randomRatioMin": 0.5, "randomRatioMax": 0.5, "number": 2}
])";
// Message time-out of the tests in game seconds: the frames run faster than real time.
constexpr int kTimeout = 600;
// Wall time a wait may take at most (a guard against hanging, not a timing check).
constexpr auto kMaxWait = std::chrono::seconds(20);

}  // namespace

void WeChatFixture::SetUp() {
    BuildSettings settings;
    settings.saveKey = zeph_test::kTestSaveKey;
    settings.messageKey = "5f3a9c1e7b2d4086";
    BuildSettings::SetCurrent(settings);
    engine::Prefs::SetCurrent(engine::Prefs::InMemory());
    // The temporary assets and both table files must exist before TableManager::Init reads them,
    // and before the services are pointed at the same folder.
    assets =
        std::make_unique<zeph_test::TempAssets>(std::initializer_list<std::string_view>{"Config"});
    assets->Write("Config/WithDraw.json", kWithDrawTable);
    assets->Write("Config/WithDrawVideo.json", kWithDrawVideoTable);
    TableManager::Init(false);

    // Both sides must hold the same message key, so it is taken from the game's settings.
    options.messageKey = settings.messageKey;
    options.realNameAppSecret = "0c90cbd68b6d09161c98d5228cdd4dae";
    options.tablesFolder = engine::Resources::Root() / "Config";
    // The lambda reads serverDays at each call, so a test can move the day while the services run:
    // 1 puts them 86400 seconds ahead. The 64-bit factor keeps the product from overflowing an
    // int.
    options.clock = services::ServicesClock(
        [this] { return services::ServicesClock::WallNow() + std::int64_t{serverDays} * 86400; });
    std::string error;
    ASSERT_TRUE(services.Start(options, error)) << error;
    // The services must be running by now, since the proxy needs the port they listen on.
    proxy = std::make_unique<AnswerLosingProxy>(
        zeph_test::LoopbackSocket::PortOf(services.Addresses().gameServerUrl));

    hostSettings.wechat = {.openId = kOpenId, .userId = kUserId};
    hostSettings.videoSeconds = 0;
    game = std::make_unique<engine::Game>();
    host = std::make_unique<DesktopHost>(*game, hostSettings, "");
    host->Install();
    game->SetHook(engine::FrameHook::HttpPoll, [] { engine::Http::Shared().Poll(); });
    engine::Scene& scene = game->Scenes().Active();
    engine::GameObject* kept = scene.CreateObject("GameServices");
    sdk = kept->AddComponent<SDKManager>();
    data = kept->AddComponent<DataManager>();
    net = kept->AddComponent<NetWork>();
    // The game is given the proxy's address, not the server's, so Forwarded() counts its requests
    // and answers can be held back.
    net->Url = proxy->Url();
    net->Timeout = kTimeout;
    wechat = kept->AddComponent<WeChatUtil>();
    engine::GameObject* tips = scene.CreateObject("Tips");
    auto* view = tips->AddComponent<TipsView>();
    view->TipsText = tips->CreateChild("TipsText")->AddComponent<engine::Text>();
    view->Bg = tips->CreateChild("Bg")->AddComponent<engine::Image>();
    ASSERT_TRUE(data->Init());
    game->Step();
}

// Taken down in reverse: the host refers to the game, the game talks to the proxy, and the proxy
// to the services. The raw component pointers belong to the game's objects and must not be used
// afterwards.
void WeChatFixture::TearDown() {
    host.reset();
    game.reset();
    proxy.reset();
    services.Stop();
    assets.reset();
}

// The condition is tested before the first step, so one that already holds costs no frame. The
// short sleep gives the transfers real time to move on. On a time-out the ASSERT leaves this
// function alone; the caller carries on.
void WeChatFixture::RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kMaxWait;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        game->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done()) << "the condition did not hold in time";
}

bool WeChatFixture::Connect() {
    // Empty means no answer yet, which a plain bool could not tell from a refusal.
    std::optional<bool> result;
    net->Connect(Player().GUID, [&](bool ok) { result = ok; });
    RunUntil([&] { return result.has_value(); });
    return result.value_or(false);
}

bool WeChatFixture::ConnectBound() {
    if (!Connect()) {
        return false;
    }
    wechat->BindWeChat();
    RunUntil([&] { return !wechat->Binding() && !Player().OpenId.empty(); });
    RunUntil([&] { return !wechat->Binding(); });
    return Connect() && Player().BindWeChat;
}

void WeChatFixture::WatchVideos(int videos) {
    for (int i = 0; i < videos; ++i) {
        net->ReportWatchedVideo(AAdInfo{}, SyncAdType::Normal);
    }
    // The reports must be answered before the balance is asked for, or it could miss some of the
    // coins.
    RunUntil([&] { return net->PendingCount() == 0; });
    ServerAdCoin();
}

void WeChatFixture::EarnSevenDayEvidence() {
    WatchVideos(services::WithdrawalRules::kMinSevenGoalVideos);
    // The day moves between the videos and the connect, so the server sees the player on two
    // different days.
    ++serverDays;
    ASSERT_TRUE(Connect());
}

int WeChatFixture::ServerAdCoin() {
    // An impossible balance is put in first, so an old local value cannot pass for the server's
    // answer.
    Player().AdCoin = -1;
    net->SyncAdCount();
    RunUntil([&] { return net->PendingCount() == 0; });
    return Player().AdCoin;
}

std::string WeChatFixture::Withdraw(int id) {
    std::string outcome;
    wechat->WithDraw(
        id, "普通提现", [&] { outcome = "paid"; }, [&] { outcome = "failed"; });
    RunUntil([&] { return !outcome.empty(); });
    return outcome;
}

void WeChatFixture::WaitUntilForwarded(int count) {
    const auto deadline = std::chrono::steady_clock::now() + kMaxWait;
    while (proxy->Forwarded() < count && std::chrono::steady_clock::now() < deadline) {
        // Polling without stepping the game keeps message time-outs, which count game seconds,
        // from running.
        engine::Http::Shared().Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GE(proxy->Forwarded(), count) << "the request did not reach the server";
}

std::string WeChatFixture::Tip() const {
    const TipsView* tips = TipsView::Instance();
    return tips && tips->TipsText ? tips->TipsText->text : std::string();
}

PlayerData& WeChatFixture::Player() const {
    return data->Player();
}

PlayerData WeChatFixture::Stored() const {
    // Decodes the saved text afresh with the game's own key, so changes not yet saved do not show.
    const std::optional<SaveCodec> codec = SaveCodec::Create(BuildSettings::Current().saveKey);
    EXPECT_TRUE(codec);
    const SaveStore store(engine::Prefs::Current(), *codec);
    return store.Load<PlayerData>(PlayerStore::kPlayerKey).record;
}

}  // namespace zeph
