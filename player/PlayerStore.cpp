#include "player/PlayerStore.h"

#include "core/Utils.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "player/PlayerDataRecords.h"
#include "player/PlayerFactory.h"
#include "player/PublicData.h"
#include "player/SaveStore.h"
#include "player/Tuning.h"

#include <algorithm>
#include <limits>
#include <string>

namespace zeph {

namespace {

// The log line of a failed load or save: "{0}" the reason, "{1}" where it happened.
void LogRecordError(std::string_view action, std::string_view record, std::string_view reason,
                    std::string_view detail) {
    engine::Log::Error("get error while " + std::string(action) + " " + std::string(record) +
                       " : " + std::string(reason) + " \n " + std::string(detail) + " ");
}

// The second part of the log line of an unreadable stored text.
std::string BackupNote(const std::string& backupKey) {
    return backupKey.empty() ? "the unreadable text could not be backed up"
                             : "the unreadable text is kept under " + backupKey;
}

}  // namespace

PlayerStore::PlayerStore(engine::Prefs& prefs, IPlayerHost* host, IPlayerWindows* windows)
    : _prefs(prefs),
      _host(host),
      _windows(windows),
      _player(std::make_unique<PlayerData>()),
      _public(std::make_unique<PublicData>()) {}

PlayerStore::~PlayerStore() = default;

const SaveCodec* PlayerStore::Codec() const {
    return _store ? &_store->Codec() : nullptr;
}

bool PlayerStore::Init(std::string_view saveKey) {
    std::optional<SaveCodec> codec = SaveCodec::Create(saveKey);
    if (!codec) {
        engine::Log::Error(
            "the save key is not 32 decimal digits; stored records are neither read nor "
            "overwritten");
        _store.reset();
        *_player = PlayerFactory::CreatePlayerData(nullptr);
        *_public = PublicData{};
        BindPlayer();
        _loaded = true;
        return false;
    }
    _store = std::make_unique<SaveStore>(_prefs, std::move(*codec));
    LoadPlayerData();
    LoadPublicData();
    return true;
}

void PlayerStore::LoadPlayerData() {
    SaveStore::Loaded<PlayerData> loaded = _store->Load<PlayerData>(kPlayerKey);
    if (loaded.status == SaveStore::Status::Loaded) {
        *_player = std::move(loaded.record);
        _player->IsNewPlayer = false;
        BindPlayer();
        ApplyOfflineEnergy();
    } else {
        if (loaded.status == SaveStore::Status::Unreadable) {
            LogRecordError("load", "playerdata", loaded.error, BackupNote(loaded.backupKey));
        }
        *_player = PlayerFactory::CreatePlayerData(_host);
        BindPlayer();
    }
    _loaded = true;
    _player->DailyRefresh();
    SavePlayerData();
}

void PlayerStore::LoadPublicData() {
    SaveStore::Loaded<PublicData> loaded = _store->Load<PublicData>(kPublicKey);
    if (loaded.status == SaveStore::Status::Unreadable) {
        LogRecordError("load", "publicdata", loaded.error, BackupNote(loaded.backupKey));
    }
    *_public = std::move(loaded.record);
    SavePublicData();
}

bool PlayerStore::SavePlayerData() {
    _player->EndTime = engine::Clock::Now();
    std::string error = "the save key is not valid";
    if (!_store) {
        LogRecordError("save", "playerdata", error, "the earlier stored text stays");
        return false;
    }
    const bool saved = _store->Save(kPlayerKey, *_player, error);
    if (!saved) {
        LogRecordError("save", "playerdata", error, "the earlier stored text stays");
    }
    return SaveEnded(saved, _playerPending);
}

bool PlayerStore::SavePublicData() {
    std::string error = "the save key is not valid";
    if (!_store) {
        LogRecordError("save", "publicdata", error, "the earlier stored text stays");
        return false;
    }
    const bool saved = _store->Save(kPublicKey, *_public, error);
    if (!saved) {
        LogRecordError("save", "publicdata", error, "the earlier stored text stays");
    }
    return SaveEnded(saved, _publicPending);
}

bool PlayerStore::SaveEnded(bool saved, bool& pending) {
    const bool wasPending = SavePending();
    pending = !saved;
    if (!saved) {
        // Told once per outage; without a tip view (the start scene) the next try tells.
        if (!_failureTold && _windows) {
            _failureTold = _windows->ShowTip(kSaveFailedKey);
        }
        return false;
    }
    if (wasPending && !SavePending()) {
        engine::Log::Info("the records are saved again");
        _failureTold = false;
        _retryTime = 0;
    }
    return true;
}

void PlayerStore::RetrySaves(float t) {
    if (!SavePending()) {
        return;
    }
    _retryTime += t;
    if (_retryTime < kSaveRetrySeconds) {
        return;
    }
    _retryTime = 0;
    if (_playerPending) {
        SavePlayerData();
    }
    if (_publicPending) {
        SavePublicData();
    }
}

int PlayerStore::Version(const engine::Prefs& prefs, IPlayerHost* host) {
    // A missing key and an unreadable value differ: only the missing one asks the host.
    if (!prefs.HasKey(kVersionKey)) {
        return host ? host->GetVersion() : 0;
    }
    const std::optional<std::int64_t> stored = prefs.GetInt(kVersionKey);
    // Checked before narrowing, so a stored 2147483648 gives 0 instead of a wrapped negative
    // number.
    if (!stored || *stored < std::numeric_limits<int>::min() ||
        *stored > std::numeric_limits<int>::max()) {
        return 0;
    }
    return static_cast<int>(*stored);
}

bool PlayerStore::SetVersion(engine::Prefs& prefs, int version) {
    if (!prefs.SetInt(kVersionKey, version)) {
        engine::Log::Error("the configuration version could not be stored");
        return false;
    }
    return true;
}

void PlayerStore::SyncAdCount(int adCoin, int adCount) {
    _player->AdCoin = adCoin;
    _player->TotalADCount = adCount;
    SavePlayerData();
}

void PlayerStore::ResetADCDTime() {
    _adCDTimes = static_cast<float>(Tuning::Or("ADCD", kDefaultAdCoolDown));
}

void PlayerStore::Update(float t) {
    if (_loaded) {
        _player->UpdateTime(t);
    }
    _adCDTimes -= t;
    RetrySaves(t);
}

void PlayerStore::BindPlayer() {
    _player->Bind(PlayerServices{_host, _windows, [this] { SavePlayerData(); }});
}

void PlayerStore::ApplyOfflineEnergy() {
    if (_player->EndTime == 0) {
        return;
    }
    const std::int64_t seconds = Utils::DateDiffSecond(engine::Clock::Now(), _player->EndTime);
    if (seconds <= 0) {
        return;
    }
    const std::optional<int> step = Tuning::Required("CreateEnergyTime");
    const std::optional<int> cap = Tuning::Required("MaxEnergy");
    if (step && *step <= 0) {
        engine::Log::Error("configuration error: CreateEnergyTime must be above 0, not " +
                           std::to_string(*step));
    }
    if (!step || !cap || *step <= 0) {
        engine::Log::Warning("no offline energy added; the stored record is kept as it was");
        return;
    }
    // A point per step of absence, and the total never above the cap: energy that was above it
    // (from rewards) is cut down to it too.
    const std::int64_t gained =
        std::min<std::int64_t>(seconds / *step, std::numeric_limits<std::int32_t>::max());
    _player->AddEnergy(static_cast<std::int32_t>(gained));
    _player->Energy = std::min(_player->Energy, *cap);
}

}  // namespace zeph
