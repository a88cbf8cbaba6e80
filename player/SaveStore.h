#pragma once

#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "engine/storage/Prefs.h"
#include "player/SaveCodec.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace zeph {

// Encrypted records under keys of the preference store. A stored text that cannot be read is
// copied to a backup key of its own before anything can replace it, so no progress is lost
// silently. Each write is one transaction of the store: a killed process leaves the old or the
// new text.
class SaveStore {
public:
    // What reading a key found.
    enum class Status {
        Missing,     // no text, or an empty one
        Loaded,      // the record was read
        Unreadable,  // the text did not decode or parse; it was backed up
    };

    // A record read from a key.
    template <class T>
    struct Loaded {
        Status status = Status::Missing;  // what was found
        T record{};                       // the record when Loaded
        std::string error;                // why an Unreadable text did not read
        std::string backupKey;            // where an Unreadable text was kept ("" if it could not)
    };

    // A store over these preferences with this cipher; the preferences must outlive it.
    SaveStore(engine::Prefs& prefs, SaveCodec codec) : _prefs(prefs), _codec(std::move(codec)) {}

    // Reads and parses the record under the key.
    template <class T>
    Loaded<T> Load(std::string_view key) const {
        Loaded<T> loaded;
        loaded.status = Read(
            key,
            [&loaded](std::string_view plain, std::string& error) {
                std::optional<T> record = engine::ParseRecord<T>(plain, error);
                if (record) {
                    loaded.record = std::move(*record);
                }
                return record.has_value();
            },
            loaded.error, loaded.backupKey);
        return loaded;
    }

    // Writes, encrypts and stores the record under the key; false and the reason in `error` when
    // the write failed (the earlier text stays).
    template <class T>
    bool Save(std::string_view key, const T& record, std::string& error) {
        Saved& saved = SavedFor(key);
        try {
            engine::JsonWriter::Write(record, saved.next, saved.lists);
        } catch (const engine::JsonError& e) {
            error = e.what();  // a text field that is not UTF-8
            return false;
        }
        return Write(key, saved, error);
    }

    // The cipher of the stored texts.
    const SaveCodec& Codec() const { return _codec; }
    // The preferences the texts live in.
    engine::Prefs& Prefs() const { return _prefs; }

private:
    // Parses a plain text into the caller's record; false and the reason when it does not fit.
    using Parser = std::function<bool(std::string_view plain, std::string& error)>;

    // What the last save under one key left, kept so that the next save of a similar record
    // writes and encrypts only what changed, and allocates (and page-faults) nothing new.
    struct Saved {
        engine::JsonListCache lists;  // the text of the record's long lists
        std::string next;             // the buffer the JSON text of a save is written into
        std::string plain;            // the JSON text `stored` was encrypted from
        std::string stored;           // the stored text last written
    };

    Status Read(std::string_view key, const Parser& parse, std::string& error,
                std::string& backupKey) const;
    Saved& SavedFor(std::string_view key);
    // Encrypts the JSON text in `saved.next` and stores it under the key.
    bool Write(std::string_view key, Saved& saved, std::string& error);
    std::string Backup(std::string_view key, std::string_view text) const;

    engine::Prefs& _prefs;
    SaveCodec _codec;
    std::map<std::string, Saved, std::less<>> _saved;  // by key
};

}  // namespace zeph
