#pragma once

#include "engine/storage/Prefs.h"
#include "player/IPlayerHost.h"
#include "player/IPlayerWindows.h"

#include <memory>
#include <string_view>

namespace zeph {

class PlayerData;
class SaveCodec;
class SaveStore;
struct PublicData;

// The player's stored state without a scene: loads, creates and saves the player and public
// records, refreshes the day, regenerates offline energy, keeps the advertisement cool-down and
// the configuration version. DataManager is the scene component over it.
class PlayerStore {
public:
    // Preference key of the encrypted player record.
    static constexpr std::string_view kPlayerKey = "Player_Zeph";
    // Preference key of the encrypted public record.
    static constexpr std::string_view kPublicKey = "Public_Zeph";
    // Preference key of the configuration version.
    static constexpr std::string_view kVersionKey = "Version_Zeph";
    // Advertisement cool-down seconds when the tuning table does not say.
    static constexpr int kDefaultAdCoolDown = 3;
    // Text of the tip that tells the player a save failed.
    static constexpr std::string_view kSaveFailedKey = "save_failed";
    // Seconds between two tries of a save that failed.
    static constexpr float kSaveRetrySeconds = 5;

    // A store over these preferences; the host and windows (either may be null) are what the
    // records' operations call. All of them must outlive the store.
    PlayerStore(engine::Prefs& prefs, IPlayerHost* host, IPlayerWindows* windows);
    PlayerStore(const PlayerStore&) = delete;
    PlayerStore& operator=(const PlayerStore&) = delete;
    ~PlayerStore();

    // Builds the cipher and loads the player record, then the public record. A key that is not
    // 32 digits is logged and refused: nothing stored is read or overwritten, the records are
    // new ones kept in memory only, and false is returned.
    bool Init(std::string_view saveKey);

    // Loads the stored player record (or creates one), refreshes the day and saves it.
    void LoadPlayerData();
    // Loads the stored public record (or creates one) and saves it.
    void LoadPublicData();
    // Stamps EndTime and stores the player record; false (logged) when it could not be stored.
    // A failed save is tried again every kSaveRetrySeconds of frame time until one succeeds, and
    // the player is told once per such outage (the tip of kSaveFailedKey).
    bool SavePlayerData();
    // Stores the public record; false (logged) when it could not be stored; retried and told as
    // SavePlayerData.
    bool SavePublicData();
    // True while a record waits for a failed save to be tried again.
    bool SavePending() const { return _playerPending || _publicPending; }

    // The player record; valid after Init.
    PlayerData& Player() { return *_player; }
    // The public record; valid after Init.
    PublicData& Public() { return *_public; }
    // The save cipher, or nullptr before a successful Init.
    const SaveCodec* Codec() const;

    // The stored configuration version, 0 when unreadable, else the host application's version.
    int Version() const { return Version(_prefs, _host); }
    // Stores the configuration version.
    void SetVersion(int version) { SetVersion(_prefs, version); }
    // The configuration version stored in `prefs`, 0 when unreadable; without one the version
    // `host` reports (0 without a host).
    static int Version(const engine::Prefs& prefs, IPlayerHost* host);
    // Stores the configuration version in `prefs`; false (logged) when it could not be stored.
    static bool SetVersion(engine::Prefs& prefs, int version);

    // Takes the advertisement coins and count the server returned, and saves.
    void SyncAdCount(int adCoin, int adCount);
    // Starts the advertisement cool-down from the tuning key "ADCD".
    void ResetADCDTime();
    // Seconds left on the advertisement cool-down (below 0 once it has run out).
    float ADCDTimes() const { return _adCDTimes; }

    // Frame bookkeeping with the frame time in seconds; tries failed saves again.
    void Update(float t);

private:
    void BindPlayer();
    void ApplyOfflineEnergy();
    // Records how a save of a record ended (`pending` is that record's flag); tells the player
    // of a failure once per outage.
    bool SaveEnded(bool saved, bool& pending);
    // Tries the saves that failed again once kSaveRetrySeconds have passed.
    void RetrySaves(float t);

    engine::Prefs& _prefs;
    IPlayerHost* _host;
    IPlayerWindows* _windows;
    // The records and the store are held apart so that this header (and DataManager.h over it)
    // need not define them: a change to them rebuilds only the sources that include them.
    std::unique_ptr<SaveStore> _store;
    std::unique_ptr<PlayerData> _player;
    std::unique_ptr<PublicData> _public;
    bool _loaded = false;
    float _adCDTimes = 0;
    bool _playerPending = false;  // the player record's last save failed
    bool _publicPending = false;  // the public record's last save failed
    bool _failureTold = false;    // the player was told of the current outage
    float _retryTime = 0;         // seconds since the last try of a failed save
};

}  // namespace zeph
