#include "player/SaveStore.h"

#include "engine/log/Log.h"
#include "engine/time/Clock.h"

#include <string>
#include <utility>

namespace zeph {

SaveStore::Status SaveStore::Read(std::string_view key, const Parser& parse, std::string& error,
                                  std::string& backupKey) const {
    const std::optional<std::string> stored = _prefs.GetString(key);
    if (!stored || stored->empty()) {
        return Status::Missing;
    }
    SaveCodec::Decoded decoded = _codec.Decrypt(*stored);
    if (decoded.plain && parse(*decoded.plain, error)) {
        return Status::Loaded;
    }
    if (!decoded.plain) {
        error = decoded.error;
    }
    backupKey = Backup(key, *stored);
    return Status::Unreadable;
}

SaveStore::Saved& SaveStore::SavedFor(std::string_view key) {
    const auto found = _saved.find(key);
    return found != _saved.end() ? found->second : _saved[std::string(key)];
}

bool SaveStore::Write(std::string_view key, Saved& saved, std::string& error) {
    // `stored` holds the text of `plain` (or is empty with it), so what did not change since is
    // not encrypted again.
    if (!_codec.Encrypt(saved.next, saved.stored, saved.plain)) {
        saved.plain.clear();
        error = "the record does not encrypt";
        return false;
    }
    std::swap(saved.plain, saved.next);
    if (!_prefs.SetString(key, saved.stored)) {
        error = "the preference store refused the write";
        return false;
    }
    return true;
}

std::string SaveStore::Backup(std::string_view key, std::string_view text) const {
    // One key per backup, named after the moment, so an earlier backup is never overwritten.
    const std::string stem = std::string(key) + "_Backup_" + std::to_string(engine::Clock::Now());
    std::string backupKey = stem;
    for (int suffix = 2; _prefs.HasKey(backupKey); ++suffix) {
        backupKey = stem + "_" + std::to_string(suffix);
    }
    if (!_prefs.SetString(backupKey, text)) {
        engine::Log::Error("cannot back up the unreadable text of " + std::string(key));
        return {};
    }
    return backupKey;
}

}  // namespace zeph
