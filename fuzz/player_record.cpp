// The JSON of a stored player record (and of the public record), loaded as a launch loads it:
// parsed, the offline energy added, the daily refresh run and the records saved. Then the
// progression operations run once on what was loaded, and the record saved after them must load
// again.
#include "fuzz/support/FuzzEnvironment.h"

#include "config/BuildSettings.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "player/PlayerDataRecords.h"
#include "player/PlayerStore.h"
#include "player/SaveCodec.h"
#include "player/SaveStore.h"

#include <cstdlib>

namespace {

// Runs every progression operation once, as play would.
void Play(zeph::PlayerData& player) {
    player.AddMoney(1, zeph::EGetMoneyType::Board);
    player.UseMoney(std::int64_t{1});
    player.UseMoney(0.01F, zeph::EGetMoneyType::WithDraw);
    player.AddEnergy(1);
    player.UseEnergy(1);
    player.ChangeAdCoin(1);
    player.AddAdCount();
    player.AddExp(zeph::ELevelUpExpType::Merge);
    player.AddTaskCount(zeph::ETaskType::Merge, 1);
    player.SetTaskCount(zeph::ETaskType::Sign, 1);
    player.GetExpRatio();
    player.UpdateTopGameLevel();
    player.AddBossRedPocket();
    player.HasRedPoint_Pig();
    player.ShowSevenDayRedPoint(1);
    player.UpdateTime(1.0 / 60);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zeph::FuzzEnvironment::Init();
    engine::LogCapture quiet;
    const std::string& key = zeph::BuildSettings::Current().saveKey;
    const std::optional<zeph::SaveCodec> codec = zeph::SaveCodec::Create(key);
    const std::optional<std::string> stored =
        codec->Encrypt(zeph::FuzzEnvironment::Text(data, size));
    if (!stored) {
        return 0;
    }
    std::unique_ptr<engine::Prefs> prefs = engine::Prefs::InMemory();
    prefs->SetString(zeph::PlayerStore::kPlayerKey, *stored);
    prefs->SetString(zeph::PlayerStore::kPublicKey, *stored);
    zeph::PlayerStore store(*prefs, nullptr, nullptr);
    store.Init(key);
    Play(store.Player());
    if (!store.SavePlayerData()) {
        return 0;  // a text field that is not UTF-8 cannot be written; the earlier text stays
    }
    // The store writes and encrypts again only what changed since its last save: its text must
    // be that of a fresh write.
    if (prefs->GetString(zeph::PlayerStore::kPlayerKey) !=
        codec->Encrypt(engine::RecordToText(store.Player()))) {
        std::abort();
    }
    const zeph::SaveStore reader(*prefs, *codec);
    if (reader.Load<zeph::PlayerData>(zeph::PlayerStore::kPlayerKey).status !=
        zeph::SaveStore::Status::Loaded) {
        std::abort();  // a record the game saved does not load again
    }
    return 0;
}
