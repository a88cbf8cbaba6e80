/*
 * Sets up the scene in which the cash-out tests run. SetUp gives the game and the local services
 * the same two small tables, starts the services and then puts the proxy in front of the game
 * server, whose port it needs. OpenConnected opens the scene and connects NetWork through that
 * proxy, after which Bind and WatchVideos bring the player to the state a test wants. Whatever
 * needs an answer goes through WaitFor, because HTTP is polled from the frames it steps.
 */
#include "CashOutScene.h"

#include "activities/cashout/WithDrawToggle.h"
#include "config/BuildSettings.h"
#include "config/TableManager.h"
#include "engine/http/Http.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "net/NetWork.h"
#include "player/DataManager.h"
#include "tests/support/LoopbackSocket.h"
#include "ui/LocalizationManager.h"
#include "ui/TipsView.h"
#include "wechat/WeChatUtil.h"

#include <chrono>
#include <thread>

namespace zeph::test {

namespace {

constexpr const char* kWithDrawTable = R"([
  {"id": 1, "amount": 0.3, "costAdCoin": "1", "maxCount": -1},
  {"id": 2, "amount": 1.0, "costAdCoin": "1,2", "maxCount": 2}
])";
// The minimum and maximum ratios are equal, so the random step is fixed and tests can expect exact
// progress: two videos bring target 1 to 1.2 and target 2 to 0.6.
constexpr const char* kWithDrawVideoTable = R"([
  {"id": 1, "amount": 0.3, "randomRatioMin": 0.6, "randomRatioMax": 0.6, "number": 1},
  {"id": 2, "amount": 0.5, "randomRatioMin": 0.3, "randomRatioMax": 0.3, "number": 2}
])";
// Message time-out in game seconds: the frames run faster than real time.
constexpr int kTimeout = 600;
// Wall time a wait may take at most (a guard against hanging, not a timing check).
constexpr auto kMaxWait = std::chrono::seconds(20);

}  // namespace

void CashOutScene::SetUp() {
    RewardScene::SetUp();
    // The same key goes into the game's settings and the services' options, so that both ends of a
    // message agree on it.
    BuildSettings settings = BuildSettings::Current();
    settings.messageKey = "5f3a9c1e7b2d4086";
    BuildSettings::SetCurrent(settings);
    TableManager::RefreshTbl("WithDraw", kWithDrawTable);
    TableManager::RefreshTbl("WithDrawVideo", kWithDrawVideoTable);
    tables.Write("WithDraw.json", kWithDrawTable);
    tables.Write("WithDrawVideo.json", kWithDrawVideoTable);
    services::ServicesOptions options;
    options.messageKey = settings.messageKey;
    options.realNameAppSecret = "0c90cbd68b6d09161c98d5228cdd4dae";
    options.tablesFolder = tables.Path();
    std::string error;
    // A failed start leaves SetUp here with no proxy; TearDown still runs then, and resetting the
    // empty pointer does nothing.
    ASSERT_TRUE(services.Start(options, error)) << error;
    proxy = std::make_unique<AnswerLosingProxy>(
        zeph_test::LoopbackSocket::PortOf(services.Addresses().gameServerUrl));
}

void CashOutScene::TearDown() {
    // Taken down from the client inwards: the scene, then the proxy, then the services the proxy
    // forwards to.
    RewardScene::TearDown();
    proxy.reset();
    services.Stop();
}

void CashOutScene::OpenConnected(const std::function<void(PlayerData&)>& prepare) {
    OpenScene(prepare);
    game->SetHook(engine::FrameHook::HttpPoll, [] { engine::Http::Shared().Poll(); });
    NetWork* net = NetWork::Instance();
    ASSERT_NE(net, nullptr);
    net->Url = proxy->Url();
    net->Timeout = kTimeout;
    // Empty means no answer yet, so a refused connection also ends the wait and then fails the
    // assertion below.
    std::optional<bool> connected;
    net->Connect(Player().GUID, [&](bool ok) { connected = ok; });
    WaitFor([&] { return connected.has_value(); });
    ASSERT_EQ(connected, true);
}

void CashOutScene::Bind() {
    Player().OpenId = "open-3";
    Player().UserId = "user-3";
    WeChatUtil::Instance()->RealBindWeChat();
    WaitFor([&] { return Player().BindWeChat; });
}

void CashOutScene::WatchVideos(int videos) {
    NetWork* net = NetWork::Instance();
    for (int i = 0; i < videos; ++i) {
        net->ReportWatchedVideo(AAdInfo{}, SyncAdType::Normal);
    }
    // The balance is requested only when no report is pending; requested earlier, it could miss
    // videos still on their way.
    WaitFor([&] { return net->PendingCount() == 0; });
    net->SyncAdCount();
    WaitFor([&] { return net->PendingCount() == 0; });
}

void CashOutScene::WaitFor(const std::function<bool()>& done) const {
    const auto deadline = std::chrono::steady_clock::now() + kMaxWait;
    // The sleep gives the services real time to answer between frames. A condition that already
    // holds runs no frame.
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        game->Step(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done()) << "the condition did not hold in time";
}

std::string CashOutScene::Tip() const {
    const TipsView* tips = TipsView::Instance();
    return tips && tips->TipsText ? tips->TipsText->text : std::string();
}

std::string CashOutScene::Text(std::string_view key, const std::vector<FormatArg>& args) {
    return LocalizationManager::Instance()->GetStringFormat(key, args);
}

std::vector<WithDrawToggle*> CashOutScene::Options() const {
    std::vector<WithDrawToggle*> shown;
    for (WithDrawToggle* toggle :
         Find("UI/ui_withdraw/Panel/Content").GetComponentsInChildren<WithDrawToggle>()) {
        // A replaced control stays in the tree until the frame ends, so without this check old and
        // new options would be counted together.
        if (!toggle->Object().IsDestroying()) {
            shown.push_back(toggle);
        }
    }
    return shown;
}

}  // namespace zeph::test
