#include "activities/study/BookItem.h"
#include "core/SceneContext.h"
#include "ui/TipsView.h"

#include "core/Utils.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/SDKManager.h"
#include "player/TechonologyItemData.h"
#include "ui/AtlasManager.h"

#include <cstddef>
#include <string>

namespace zeph {

namespace {

// The award type whose amount shows as a plain number (the others as a short count).
constexpr int kMoneyAward = 1;

// A study length as hours and minutes ("1小时30分钟"); a row without a length shows "0分钟".
std::string LengthText(int seconds) {
    return seconds >= 1 ? Utils::GetShortTimeFormat(seconds, "h\\:m", true) : "0分钟";
}

}  // namespace

void BookItem::Awake() {
    if (StudyBtn) {
        StudyBtn->onClick.AddListener(this, [this] { OnClickStudy(); });
    }
    if (CanReward) {
        CanReward->onClick.AddListener(this, [this] { OnClickReward(); });
    }
}

void BookItem::Show() {
    if (!Bound()) {
        return;
    }
    ShowCount("technology_left");
    if (EarningIcon) {
        EarningIcon->sprite = Config.IconName;
        EarningIcon->SetNativeSize();
    }
    if (desc) {
        desc->text = Config.Desc;
    }
    if (totalTime) {
        totalTime->text = LengthText(Config.PerNeedTime);
    }
    const int amount = WholeAmount(Config.AwardCount);
    if (awardTypeIcon) {
        // Every award icon keeps the template's size: the pictures are drawn alike, so a natural
        // size would make the money icon twice the others and cover its amount.
        awardTypeIcon->sprite = Config.ResourcesPicture;
    }
    if (earningValue) {
        earningValue->text = Config.AwardType == kMoneyAward
                                 ? std::to_string(amount)
                                 : Utils::GetString(static_cast<float>(amount));
    }
    if (ADIcon) {
        ADIcon->Object().SetActive(Config.LookAdvertising == 1);
        if (Config.LookAdvertising == 1) {
            ADIcon->sprite = "ui_btn_yj";
        }
    }
    SetState(StoredState());
}

BookItemState BookItem::StoredState() const {
    const TechonologyItemData* entry = Record();
    const int stored = entry ? entry->StudyState : 0;
    if (stored < static_cast<int>(BookItemState::WaitStudy) ||
        stored > static_cast<int>(BookItemState::AlreadyReward)) {
        return BookItemState::WaitStudy;
    }
    return static_cast<BookItemState>(stored);
}

void BookItem::SetState(BookItemState state) {
    _bookItemState = state;
    TechonologyItemData* entry = Record();
    if (entry && entry->StudyState != static_cast<std::int32_t>(state)) {
        entry->StudyState = static_cast<std::int32_t>(state);
        SavePlayer();
    }
    if (StudyBtn && state == BookItemState::WaitStudy) {
        // A study that cannot start again today stays clickable (it tells why) but looks spent.
        AtlasManager::SetGameObjectInChildGray(StudyBtn->Object(), DailyLimitReached());
    }
    // The state's object is shown last: showing the countdown may move the item on at once (a
    // study whose time ran out meanwhile), which then shows its own object.
    const auto shown = static_cast<std::size_t>(state);
    for (std::size_t i = 0; i < StateGos.size(); ++i) {
        if (StateGos[i] && i != shown) {
            StateGos[i]->SetActive(false);
        }
    }
    if (shown < StateGos.size() && StateGos[shown]) {
        StateGos[shown]->SetActive(true);
    }
}

void BookItem::Update(float deltaTime) {
    stateTimer += deltaTime;
    if (stateTimer > stateUpdateCd) {
        stateTimer = 0;
        SetState(StoredState());
    }
}

void BookItem::OnClickStudy() {
    if (!Bound() || _bookItemState != BookItemState::WaitStudy) {
        return;
    }
    if (DailyLimitReached()) {
        TipsView::TipByKey("leftcountNoEnough");
        return;
    }
    if (Config.LookAdvertising != 1) {
        BeginStudy();
        return;
    }
    const engine::Handle<BookItem> self(this);
    SceneContext::Get<SDKManager>().PlayVideoAd(AdType::Technology, [self] {
        if (BookItem* item = self.Get()) {
            item->BeginStudy();
        }
    });
}

void BookItem::BeginStudy() {
    TechonologyItemData* entry = Record();
    if (!entry || StoredState() != BookItemState::WaitStudy || DailyLimitReached()) {
        return;
    }
    if (Config.WatchCount > 0) {
        entry->TodayCurrentStudyCount += 1;
    }
    entry->LastTotalSeconds = Utils::GetNowGreenwichTotalSeconds();
    SetState(BookItemState::UnderStudy);  // saves the record: the state changes
    ShowCount("technology_left");
}

void BookItem::OnClickReward() {
    const TechonologyItemData* entry = Record();
    if (!entry || _bookItemState != BookItemState::CanReward) {
        return;
    }
    if (Config.WatchCount != 0 && entry->TodayCurrentStudyCount > Config.WatchCount) {
        SetState(BookItemState::AlreadyReward);
        return;
    }
    const engine::Handle<BookItem> self(this);
    std::optional<RewardOffer> offer =
        MakeOffer(Config.AwardType, WholeAmount(Config.AwardCount), [self] {
            if (BookItem* item = self.Get()) {
                item->RewardTaken();
            }
        });
    if (!offer) {
        engine::Log::Warning("study item " + std::to_string(ID) + " has the unknown award type " +
                             std::to_string(Config.AwardType));
        return;
    }
    offer->Show();
}

void BookItem::RewardTaken() {
    if (StoredState() != BookItemState::CanReward) {
        return;
    }
    SetState(BookItemState::WaitStudy);
    ShowCount("technology_left");
}

double BookItem::StartSeconds() const {
    const TechonologyItemData* entry = Record();
    return entry ? entry->LastTotalSeconds : 0;
}

}  // namespace zeph
