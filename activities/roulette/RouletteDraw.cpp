/*
 * Applies the draw rules directly to the player's RouletteData and turns a drawn row into a
 * pop-up. A caller goes through Check, then Start, then HandOut once its motion is over.
 * TodayCount is the shared state: LeaveCount may restart it, IsAdRoulette looks one past it and
 * Start raises it.
 */
#include "activities/roulette/RouletteDraw.h"

#include "activities/roulette/RouletteRewardType.h"
#include "config/Config.h"
#include "config/TableManager.h"
#include "config/tables/IntListText.h"
#include "config/tables/RouletteTbl.h"
#include "core/SceneContext.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "player/DataManager.h"
#include "player/EGetMoneyType.h"
#include "player/ELevelUpExpType.h"
#include "player/ETaskType.h"
#include "player/PlayerData.h"
#include "player/RouletteData.h"
#include "player/SevenGoalData.h"
#include "player/SevenGoalType.h"
#include "player/Tuning.h"
#include "rewards/GetBoxView.h"
#include "rewards/GetFreeEnergyView.h"
#include "rewards/GetMoneyView.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <any>
#include <optional>

namespace zeph {

namespace {

// The numbers of the draws that need a video, from the tuning text (the default list, logged,
// when it does not read).
std::vector<int> AdDraws() {
    const std::string text =
        Config::Get<std::string>("RouletteAdCountList", std::string(RouletteDraw::kDefaultAdDraws));
    std::optional<std::vector<int32_t>> list = IntListText::Parse(text);
    if (!list) {
        engine::Log::Error("RouletteAdCountList \"" + text + "\" is not a list of numbers");
        // The fallback is the constant "4,7,10", so list holds a value when it is copied below.
        list = IntListText::Parse(RouletteDraw::kDefaultAdDraws);
    }
    return {list->begin(), list->end()};
}

}  // namespace

RouletteDraw::RouletteDraw(PlayerData& player)
    : _player(player), _count(Tuning::Or("RouletteCount", kDefaultCount)), _adDraws(AdDraws()) {}

int RouletteDraw::LeaveCount() {
    // The period check comes before the subtraction, so a count from an earlier period does not
    // use up the new one. With 5 draws per period and TodayCount at 3, the result is 2.
    if (_player.RouletteData->CheckReset(engine::Clock::Now())) {
        Save();
    }
    return _count - _player.RouletteData->TodayCount;
}

bool RouletteDraw::IsAdRoulette() const {
    // The list names draws by their number, counted from 1. With TodayCount at 3 the next draw is
    // number 4, which the default list contains, so it needs a video.
    const int next = _player.RouletteData->TodayCount + 1;
    return std::find(_adDraws.begin(), _adDraws.end(), next) != _adDraws.end();
}

RouletteDraw::Request RouletteDraw::Check() {
    // LeaveCount has to run before IsAdRoulette: it may restart TodayCount, and the video rule
    // reads that count.
    if (LeaveCount() <= 0) {
        return Request::NoCount;
    }
    return IsAdRoulette() ? Request::Video : Request::Now;
}

const RouletteConfig* RouletteDraw::Start(std::mt19937* generator) {
    const auto* table = TableManager::GetTable<RouletteTbl>();
    // Tested before anything is counted, so an empty table costs the player no draw.
    if (!table || table->list.empty()) {
        engine::Log::Error("RouletteDraw: the roulette table has no prize to draw");
        return nullptr;
    }
    // Counted and saved before the prize is picked, so a draw whose motion is cut short stays
    // spent.
    _player.RouletteData->TodayCount += 1;
    _player.SevenGoalDatas->AddTaskProgress(SevenGoalType::Roulette, 1);
    Save();
    return generator ? table->Random(*generator) : table->Random();
}

void RouletteDraw::HandOut(const RouletteConfig& prize) {
    Offer offer = MakeOffer(prize);
    if (!offer.window.empty()) {
        if (UIManager* windows = UIManager::Instance()) {
            windows->ShowUI(offer.window, std::move(offer.args));
        }
    } else {
        engine::Log::Warning("roulette prize of slot " + std::to_string(prize.index) +
                             " has the unknown type " + std::to_string(prize.rewardType));
    }
    // Runs for an unknown prize type as well: such a prize opens no pop-up, but the draw still
    // earns its experience and task count.
    _player.AddExp(ELevelUpExpType::Roulette);
    _player.AddTaskCount(ETaskType::Roulette, 1);
}

RouletteDraw::Offer RouletteDraw::MakeOffer(const RouletteConfig& prize) {
    const std::int32_t count = prize.count;
    switch (static_cast<RouletteRewardType>(prize.rewardType)) {
        case RouletteRewardType::Energy:
            // A row marked as an ad prize gives free = false, so only the energy pop-up is told
            // about the mark.
            return {GetFreeEnergyView::kName,
                    GetFreeEnergyView::Args{.free = !prize.Ad(), .count = count}.Pack()};
        case RouletteRewardType::RedPocket:
            return {GetMoneyView::kName,
                    GetMoneyView::Args{.coins = count, .type = EGetMoneyType::Roulette}.Pack()};
        case RouletteRewardType::Box:
            return {GetBoxView::kName, GetBoxView::Args{.free = true, .count = count}.Pack()};
        case RouletteRewardType::AuditMoney:
            return {GetMoneyView::kAuditName, GetMoneyView::Args{.coins = count}.Pack()};
    }
    // Reached when rewardType matches no enumerator. The empty window name is what HandOut tests
    // for.
    return {};
}

void RouletteDraw::Save() {
    SceneContext::Get<DataManager>().SavePlayerData();
}

}  // namespace zeph
