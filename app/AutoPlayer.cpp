/*
 * Plays the game by reading its scene tree and feeding pointer and text events back. Act is the
 * entry point, called once after a frame: the three observers update the counts first, then, once
 * the think time is over, one handler takes the turn in a fixed order of advertisement, pause,
 * start scene, open window, tutorial, main screen. Handlers look objects up by scene path and
 * mostly tap through Press, which checks what the pointer would hit. They share _next, the time of
 * the next turn, which a drag pushes further out.
 */
#include "AutoPlayer.h"

#include "activities/cashout/DailyBenefitsView.h"
#include "activities/cashout/WithDrawView.h"
#include "activities/levelup/LevelUpRewardView.h"
#include "activities/pig/PigView.h"
#include "activities/roulette/LuckDrawView.h"
#include "activities/sign/SignView.h"
#include "activities/study/BookUIBase.h"
#include "activities/tasks/SevenGoalView.h"
#include "activities/tasks/TaskView.h"
#include "activities/winphone/WinPhoneView.h"
#include "battle/BattleManager.h"
#include "desktop/AdOverlay.h"
#include "desktop/DesktopHost.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "grid/PackageGrid.h"
#include "grid/PackageItem.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "rewards/BossGetMoneyView.h"
#include "rewards/RewardView.h"
#include "ui/QuitPage.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zeph {

namespace {

// The main screen's entry buttons and the window each opens; the drawer's entries are inside its
// panel, which its toggle opens first. The boss entry is tried only while packets are pending.
struct Entry {
    std::string_view path;    // the button below "Main/MainPage/"
    std::string_view window;  // the window it opens
};
// VisitActivity walks this table in order and wraps round. Sign-in sits beside the drawer's panel
// rather than in it, so it is reached without opening the drawer.
constexpr std::array kEntries = {
    Entry{"Drawer/SignBtn", SignView::kName},
    Entry{"Drawer/Panel/TaskBtn", TaskView::kName},
    Entry{"Drawer/Panel/SevenGoalBtn", SevenGoalView::kName},
    Entry{"Drawer/Panel/RouletteBtn", LuckDrawView::kName},
    Entry{"Drawer/Panel/WinPhoneBtn", WinPhoneView::kName},
    Entry{"Drawer/Panel/EveryDayWithDrawBtn", DailyBenefitsView::kName},
    Entry{"Drawer/Panel/LevelUpRewardBtn", LevelUpRewardView::kName},
    Entry{"Drawer/Panel/PigBtn", PigView::kName},
    Entry{"Drawer/Panel/PaiQainBtn", BookUIBase::kName},
    Entry{"WithDrawObj/WithdrawBtn", WithDrawView::kName},
    Entry{"BossRedPocketBtn", BossGetMoneyView::kName},
};
// VisitActivity tests this as a prefix of an entry's full path, so it has to match
// "Main/MainPage/" plus the "Drawer/Panel" spelling used in the table.
constexpr std::string_view kDrawerPanel = "Main/MainPage/Drawer/Panel";
constexpr std::string_view kDrawerToggle = "Main/MainPage/Drawer/Toggle";
constexpr std::string_view kBossPending = "Main/MainPage/BossRedPocketBtn/BossRedPocketBg";
// The trailing slash lets child names be appended directly; PlayTutorial cuts it off to ask for
// the overlay itself.
constexpr std::string_view kGuide = "Main/Guide/Overlay/";

// True when a name contains a word.
bool Has(std::string_view name, std::string_view word) {
    return name.find(word) != std::string_view::npos;
}

// True for the buttons that leave a window.
bool IsClose(std::string_view name) {
    return Has(name, "Close") || Has(name, "Cancel") || Has(name, "Back");
}

// How much a window's button is worth pressing: a doubled prize, then a prize for a video, then
// any other action, and last the quiet "take it without the video" links.
int Worth(const engine::Button& button) {
    const std::string& name = button.Object().Name();
    // The order of the tests decides names with several words: one with both "Double" and "Ad" is
    // worth 3, one with both "Ad" and "Small" is worth 2. Takes relies on 2 and above meaning a
    // video or doubled prize.
    if (Has(name, "Double")) {
        return 3;
    }
    if (Has(name, "Ad") || Has(name, "Video")) {
        return 2;
    }
    return Has(name, "Small") ? 0 : 1;
}

// The player record, or nullptr before it is loaded.
const PlayerData* Player() {
    return DataManager::LoadedPlayer();
}

}  // namespace

AutoPlayer::AutoPlayer(engine::Game& game, const DesktopHost& host, PlayerKind kind,
                       std::uint32_t seed)
    : _game(game), _host(host), _kind(kind), _choices(seed) {}

engine::GameObject* AutoPlayer::Find(std::string_view path) const {
    return _game.Scenes().Find(path);
}

bool AutoPlayer::Shown(std::string_view path) const {
    // Every parent has to be active too, unlike the ActiveSelf test in VisitActivity.
    const engine::GameObject* object = Find(path);
    return object && object->ActiveInHierarchy();
}

bool AutoPlayer::Press(const engine::GameObject& object) {
    engine::EventSystem& events = _game.Events();
    const engine::GameObject* hit = events.RaycastTop(events.ScreenPointOf(object));
    // The topmost hit may be a child of the wanted object, such as its label, so the climb through
    // the parents accepts it. Reaching the root without meeting the object means that something
    // else is on top, or that nothing was hit.
    while (hit && hit != &object) {
        hit = hit->Parent();
    }
    if (!hit) {
        return false;
    }
    events.Click(object);
    return true;
}

void AutoPlayer::Act(double now) {
    const UIManager* windows = UIManager::Instance();
    UIBase* window = windows ? windows->CurrentUI() : nullptr;
    // Observed on every call, ahead of the think-time check, so that a window or effect showing
    // for less than one think interval is still counted.
    ObserveWindow(window);
    ObserveMerge();
    ObserveLevel();
    // A negative value means the end of the tutorial has not been recorded yet; the first look at
    // the main scene with a loaded player outside the guide sets it once.
    if (_counts.tutorialSeconds < 0 && _game.Scenes().Active().Name() == "main") {
        if (const PlayerData* player = Player(); player && !player->InGuide) {
            _counts.tutorialSeconds = now;
        }
    }
    if (now < _next) {
        return;
    }
    // Set before any handler runs, so that a drag can replace it with a longer wait. At now = 10
    // the next turn is due at 10.35, or at 10.7 for a casual player; a drag makes it 10.7 for
    // either.
    _next = now + kThinkSeconds * (_kind == PlayerKind::Casual ? 2 : 1);
    // Advertisements come before pauses, so a casual player still closes one during a break. While
    // HandleAd returns true, Pausing is not asked and draws nothing.
    if (HandleAd() || Pausing(now)) {
        return;
    }
    const std::string& scene = _game.Scenes().Active().Name();
    if (scene == "start") {
        PlayStart();
        return;
    }
    if (scene != "main") {
        return;
    }
    if (window) {
        PlayWindow(*window);
        return;
    }
    // With no window open the tried buttons are forgotten, so a window opened again later has its
    // offers considered afresh.
    _pressed.clear();
    if (!PlayTutorial(now)) {
        PlayMain(now);
    }
}

void AutoPlayer::ObserveWindow(const UIBase* window) {
    // Comparing with the last look counts a window once however long it stays. One that returns
    // after another window, or after a look with none, counts again.
    if (window && window != _lastWindow) {
        ++_counts.windowsOpened;
        const std::string& name = window->Object().Name();
        _counts.windowsSeen.insert(name);
        if (name == RewardView::kName) {
            ++_counts.prizes;
        }
    }
    _lastWindow = window;
}

void AutoPlayer::ObserveMerge() {
    // The result can be read only when the merging has ended, so the target is kept until then.
    if (!_mergeTarget || _mergeTarget->IsMerging()) {
        return;
    }
    // A level 4 target that now reads 5 is a merge; one still at 4 means the drag did not take,
    // and the target is dropped uncounted.
    if (_mergeTarget->CurrentType == ItemType::Item && _mergeTarget->Level > _mergeLevel) {
        ++_counts.merges;
    }
    _mergeTarget = nullptr;
}

void AutoPlayer::ObserveLevel() {
    // The failure effect shows from a lost level until the next one starts.
    const BattleManager* battle = BattleManager::Instance();
    const bool failed = battle && battle->GameFailFx && battle->GameFailFx->ActiveSelf();
    // Only the change from hidden to shown counts, so an effect lasting many frames is one lost
    // level.
    if (failed && !_failShown) {
        ++_counts.levelsLost;
    }
    _failShown = failed;
}

bool AutoPlayer::Pausing(double now) {
    if (_kind != PlayerKind::Casual) {
        return false;
    }
    // The first call draws the first spell of play. If that gives 300 s, the pause starts at 300;
    // a pause of 120 s ends at 420, and a following spell of 240 s puts the next pause at 660.
    if (_pauseAt < 0) {
        _pauseAt = now + DrawSeconds(kSpellMinutes);
    }
    if (now >= _pauseAt) {
        // The pause is drawn before the spell after it; swapping the two lines would change what a
        // given seed plays.
        _pauseEnds = now + DrawSeconds(kPauseMinutes);
        _pauseAt = _pauseEnds + DrawSeconds(kSpellMinutes);
    }
    return now < _pauseEnds;
}

bool AutoPlayer::Takes(int worth) {
    switch (_kind) {
        case PlayerKind::NoVideos:
            // Worth 2 is a video and 3 a doubled prize, so this player is left with plain actions
            // and the "Small" links.
            return worth < 2;
        case PlayerKind::Casual:
            // The worth plays no part here: plain actions are refused as often as videos, and each
            // question uses up a draw from the generator.
            return std::bernoulli_distribution(kCasualTakes)(_choices);
        case PlayerKind::AllOffers:
            break;
    }
    return true;
}

double AutoPlayer::DrawSeconds(const double (&minutes)[2]) {
    // The generator's minutes become seconds here: {3, 8} yields a length from 180 up to 480.
    return 60 * std::uniform_real_distribution<double>(minutes[0], minutes[1])(_choices);
}

bool AutoPlayer::HandleAd() {
    if (_kind == PlayerKind::NoVideos) {
        // Every rewarded video is refused: closed as soon as it shows.
        const AdOverlay* video = _host.Showing(DesktopHost::Ad::RewardVideo);
        // A video without a close button yet falls through to the loop below, which waits it out.
        if (video && !video->Ended() && video->CloseButton()) {
            return Press(video->CloseButton()->Object());
        }
    }
    // The stand-in draws each advertisement as a root object of the kept scene.
    for (const auto& root : _game.Scenes().Kept().Roots()) {
        const AdOverlay* ad = root->GetComponent<AdOverlay>();
        if (!ad || ad->Ended()) {
            continue;
        }
        // Returning true without a press ends the turn in Act, so nothing underneath is played
        // while the countdown runs.
        if (ad->SecondsLeft() > 0) {
            return true;
        }
        if (const engine::Button* close = ad->CloseButton()) {
            return Press(close->Object());
        }
    }
    return false;
}

void AutoPlayer::PlayStart() {
    engine::EventSystem& events = _game.Events();
    // One panel is answered per turn, and the tip is looked for first, so it is dismissed before
    // anything else is tried. The button paths must follow the scene's names.
    if (Shown("Start/TipPanel")) {
        Press(*Find("Start/TipPanel/Panel/BtnOk"));
    } else if (Shown("Start/Agreement")) {
        Press(*Find("Start/Agreement/Panel/BtnClose"));
    } else if (Shown("Start/AgeNotice")) {
        Press(*Find("Start/AgeNotice/Panel/BtnCloseAge"));
    } else if (Shown("Start/IdPanel") && !_typedIdentity) {
        // Both fields are typed into once; a refused number comes back as a tip.
        _typedIdentity = true;
        // TextInput names no target, so each field has to be clicked just before its text is sent.
        events.Click(*Find("Start/IdPanel/Panel/NameInput"));
        events.TextInput(std::string(kName));
        events.Click(*Find("Start/IdPanel/Panel/IdInput"));
        events.TextInput(std::string(kIdNumber));
        events.Click(*Find("Start/IdPanel/Panel/BtnSure"));
    }
}

void AutoPlayer::PlayWindow(UIBase& window) {
    const std::string& name = window.Object().Name();
    // Keyed by window name and filled with full button paths, so buttons sharing a name in
    // different places are tried separately.
    std::set<std::string>& pressed = _pressed[name];
    std::vector<engine::Button*> offers;
    std::vector<engine::Button*> exits;
    for (engine::Button* button : window.Object().GetComponentsInChildren<engine::Button>()) {
        if (!button->IsInteractable()) {
            continue;
        }
        const std::string& buttonName = button->Object().Name();
        // Leaving the game is never an offer.
        if (IsClose(buttonName) || (name == QuitPage::kName && buttonName == "SureBtn")) {
            exits.push_back(button);
        } else if (!pressed.contains(button->Object().Path())) {
            offers.push_back(button);
        }
    }
    // The sort is stable so that buttons of equal worth keep their order in the scene: worths 1,
    // 3, 0, 2 are tried as 3, 2, 1, 0.
    std::stable_sort(
        offers.begin(), offers.end(),
        [](const engine::Button* a, const engine::Button* b) { return Worth(*a) > Worth(*b); });
    // The limit counts tried buttons, including refused ones, and is tested once per turn: with
    // five tried and four offers left, all four may still be gone through.
    if (static_cast<int>(pressed.size()) < kMaxPresses) {
        for (engine::Button* offer : offers) {
            // A button pressed, refused or covered counts as tried, so the window is left in
            // the end.
            pressed.insert(offer->Object().Path());
            // Takes is asked first, so a refused offer is not touched and the loop moves to the
            // next one within the same turn.
            if (Takes(Worth(*offer)) && Press(offer->Object())) {
                return;
            }
        }
    }
    for (engine::Button* exit : exits) {
        if ((name != QuitPage::kName || exit->Object().Name() != "SureBtn") &&
            Press(exit->Object())) {
            return;
        }
    }
    // Reached when no exit exists or each one is covered or skipped; the back action is the
    // remaining way out.
    _game.Events().Back();
}

bool AutoPlayer::PlayTutorial(double now) {
    if (!Shown(kGuide.substr(0, kGuide.size() - 1))) {
        return false;
    }
    const std::string guide(kGuide);
    if (Shown(guide + "BuyButton")) {
        Press(*Find(guide + "BuyButton"));
    } else if (Shown(guide + "MergeItem1") && Shown(guide + "MergeItem2")) {
        // The drag replaces the think time set in Act, so that the next turn waits for the grid's
        // cool-down.
        _game.Events().Drag(*Find(guide + "MergeItem1"), *Find(guide + "MergeItem2"));
        _next = now + kDragSeconds;
    } else if (Shown(guide + "DrawButton")) {
        Press(*Find(guide + "DrawButton"));
    }
    // True even when no step could be taken, which keeps PlayMain from acting while the overlay is
    // up.
    return true;
}

void AutoPlayer::PlayMain(double now) {
    const engine::GameObject* cells = Find("Main/Package/Cells");
    if (!cells) {
        return;
    }
    const std::vector<PackageItem*> items = cells->GetComponentsInChildren<PackageItem>();
    bool empty = false;
    // One pass both taps the first collectable bag and notes whether a cell is free. A bag that is
    // covered does not end the turn.
    for (const PackageItem* cell : items) {
        // A red bag takes taps only while its money may be collected.
        const bool bag =
            cell->CurrentType == ItemType::Bag && cell->TopImage && cell->TopImage->raycastTarget;
        if (bag && Press(cell->Object())) {
            return;
        }
        empty = empty || cell->CurrentType == ItemType::Cell;
    }
    if (Shown("Main/Effects/FlyReward") && Press(*Find("Main/Effects/FlyReward"))) {
        return;
    }
    if (Merge(now, items)) {
        return;
    }
    // When no visit comes of it, the same turn goes on to buying or selling.
    if (now >= _nextActivity && VisitActivity()) {
        return;
    }
    const PlayerData* player = Player();
    // Buying needs a free cell. At zero energy the button is tapped once per kNoEnergySeconds, the
    // first time at once because the timer starts at 0, and such a tap is not counted as a buy.
    if (empty && player && (player->Energy > 0 || now >= _nextNoEnergyBuy)) {
        if (player->Energy > 0) {
            ++_counts.buys;
        } else {
            _nextNoEnergyBuy = now + kNoEnergySeconds;
        }
        Press(*Find("Main/Package/BuyBtn"));
        return;
    }
    // Reached with a full grid and no pair to merge, so selling is what frees a cell. With a free
    // cell but no energy the turn simply ends.
    if (!empty) {
        Sell(now, items);
    }
}

bool AutoPlayer::Merge(double now, const std::vector<PackageItem*>& cells) {
    const PackageItem* pair[2] = {nullptr, nullptr};
    std::map<int, const PackageItem*> firstOfLevel;
    for (const PackageItem* cell : cells) {
        if (cell->CurrentType != ItemType::Item || cell->IsMerging() ||
            cell->Level >= PackageGrid::kTopLevel) {
            continue;
        }
        // try_emplace keeps the first cell of each level and reports later ones as not inserted,
        // which makes them a pair. For levels 3, 5, 3, 5, 5 the pair is first the two 3s, then the
        // first two 5s; the last 5 is not higher and changes nothing.
        const auto [found, first] = firstOfLevel.try_emplace(cell->Level, cell);
        if (!first && (!pair[0] || cell->Level > pair[0]->Level)) {
            pair[0] = found->second;
            pair[1] = cell;
        }
    }
    if (!pair[0]) {
        return false;
    }
    _game.Events().Drag(pair[0]->Object(), pair[1]->Object());
    // The drag ends on the second cell, so that is the one ObserveMerge watches, against the level
    // kept here.
    _mergeTarget = pair[1];
    _mergeLevel = pair[1]->Level;
    _next = now + kDragSeconds;
    return true;
}

bool AutoPlayer::VisitActivity() {
    const UIManager* windows = UIManager::Instance();
    if (!windows) {
        return false;
    }
    const std::vector<std::string> names = windows->WindowNames();
    // At most one full round, so the search ends even when no entry can be visited.
    for (std::size_t tried = 0; tried < kEntries.size(); ++tried) {
        const Entry& entry = kEntries[_activity % kEntries.size()];
        const std::string path = "Main/MainPage/" + std::string(entry.path);
        const bool exists = std::find(names.begin(), names.end(), entry.window) != names.end();
        const bool due = entry.window != BossGetMoneyView::kName || Shown(kBossPending);
        // ActiveSelf is used because a button in the closed drawer is hidden only by its panel;
        // Shown would rule it out before the drawer could be opened.
        if (!exists || !due || !Find(path) || !Find(path)->ActiveSelf()) {
            ++_activity;
            continue;
        }
        // Neither _activity nor the timer moves here, so the next turn comes back to the same
        // entry with the panel open.
        if (path.starts_with(kDrawerPanel) && !Shown(kDrawerPanel)) {
            return Press(*Find(kDrawerToggle));
        }
        // Advancing before the press means a covered button is passed over instead of being
        // retried. The wait runs from _next: at now = 50 that is 50.35, so the next visit is due
        // at 90.35.
        ++_activity;
        _nextActivity = _next + kActivitySeconds;
        if (Press(*Find(path))) {
            ++_counts.activityVisits;
            return true;
        }
        return false;
    }
    _nextActivity = _next + kActivitySeconds;
    return false;
}

bool AutoPlayer::Sell(double now, const std::vector<PackageItem*>& cells) {
    const PackageItem* lowest = nullptr;
    for (const PackageItem* cell : cells) {
        if (cell->CurrentType == ItemType::Item && !cell->IsMerging() &&
            (!lowest || cell->Level < lowest->Level)) {
            lowest = cell;
        }
    }
    const engine::GameObject* sell = Find("Main/DragLayer/Sell");
    if (!lowest || !sell) {
        return false;
    }
    // The sell area shows only once the drag has begun, so the drag aims at its place.
    engine::EventSystem& events = _game.Events();
    const engine::Vec2 from = events.ScreenPointOf(lowest->Object());
    const engine::Vec2 to = events.ScreenPointOf(*sell);
    events.PointerDown(from);
    // This short move begins the drag and brings up the sell area, so that the next one can land
    // on it.
    events.PointerMove(from + engine::Vec2{0, 40});
    events.PointerMove(to);
    events.PointerUp(to);
    ++_counts.sells;
    _next = now + kDragSeconds;
    return true;
}

}  // namespace zeph
