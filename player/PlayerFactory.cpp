/*
 * Builds the record of a new player by filling in whatever must differ from zero, then gives it an
 * identity and registers that with the host. The host may be null, in which case the identity is
 * random and nothing is registered. The record is returned without services, so the caller must
 * Bind it before its operations can save.
 */
#include "player/PlayerFactory.h"

#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "player/PlayerData.h"
#include "player/RouletteData.h"
#include "player/SevenGoalData.h"
#include "player/SignData.h"
#include "player/Tuning.h"
#include "player/WinPhoneData.h"

#include <string>

namespace zeph {

PlayerData PlayerFactory::CreatePlayerData(IPlayerHost* host) {
    PlayerData player;
    player.IsNewPlayer = true;
    player.PlayerLevel = 1;
    player.Level = 1;
    player.GameLevel = 1;
    player.TopGameLevel = 1;
    player.NickName = "游客" + std::to_string(engine::Random::RangeExclusive(10'000, 99'999));
    player.Id = std::to_string(engine::Random::RangeExclusive(100'000'000, 999'999'999));
    player.HeadName = "icon_head_" + std::to_string(engine::Random::RangeExclusive(1, 16));
    // Counts today as already refreshed, so DailyRefresh skips its new-day part; that is why the
    // daily energy and turns are filled in here.
    player.LoginDateTime = engine::Clock::FormatDateTime(engine::Clock::Now());
    player.Energy = Tuning::Or("NewPlayerEnergy", kDefaultNewPlayerEnergy);
    player.TodayEnergyCount = Tuning::Or("EnergyDailyCount", PlayerData::kDefaultEnergyDailyCount);
    player.WinPhoneTurnCount = PlayerData::kDailyWinPhoneTurns;
    player.InGuide = true;
    player.GuideStep = 1;
    player.PigLevel = 1;
    player.AddressList = {"", "", ""};
    player.SevenGoalDatas->Init();
    player.WinPhoneData->Init();
    player.SignData->Init();
    player.RouletteData->CheckReset(engine::Clock::Now());
    player.GUID = MakeGuid(host);
    if (host) {
        host->SDKRegister(player.GUID);
    }
    return player;
}

std::string PlayerFactory::MakeGuid(IPlayerHost* host) {
    const std::string device = host ? host->DeviceUniqueIdentifier() : std::string();
    // An empty or short device identifier, or a missing host, falls through to a random GUID,
    // which differs on every call.
    if (device.size() >= kDeviceGuidLength) {
        return device.substr(0, kDeviceGuidLength);
    }
    return engine::Random::NewGuid();
}

}  // namespace zeph
