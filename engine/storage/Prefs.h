#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The persistent key-value preference store: text and integer values by key. Backed by SQLite in
// the data folder; every write is one transaction (WAL), so a crash keeps the old or the new value.
// A key holds one value at a time: setting a text replaces an integer under the same key and back.
class Prefs {
public:
    // Opens (or creates) the store in this file; nullptr and a logged error when it cannot.
    static std::unique_ptr<Prefs> Open(const std::filesystem::path& file);
    // A store that lives in memory only (tests).
    static std::unique_ptr<Prefs> InMemory();

    // The store the game uses; an in-memory store until one is installed.
    static Prefs& Current();
    // Installs the store the game uses from now on.
    static void SetCurrent(std::unique_ptr<Prefs> prefs);

    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // True when the key holds a value of either kind.
    bool HasKey(std::string_view key) const;
    // The text under the key; nullopt when missing or an integer.
    std::optional<std::string> GetString(std::string_view key) const;
    // The integer under the key; nullopt when missing or a text.
    std::optional<std::int64_t> GetInt(std::string_view key) const;
    // Stores a text; false (and a logged error) when the write failed, the old value stays.
    bool SetString(std::string_view key, std::string_view value);
    // Stores an integer; false (and a logged error) when the write failed, the old value stays.
    bool SetInt(std::string_view key, std::int64_t value);
    // Removes the key; false when the write failed.
    bool DeleteKey(std::string_view key);
    // Writes committed since the store was opened (each one transaction).
    std::int64_t Commits() const;

private:
    struct Impl;
    explicit Prefs(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
