#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Severity of a log message.
enum class LogLevel { Info, Warning, Error };

// One message as it was logged.
struct LogEntry {
    LogLevel level = LogLevel::Info;  // severity
    std::string message;              // the text as given
};

// The process-wide log: messages go to stderr and, once set, to a log file (stderr then shows
// only errors). Safe to use from several threads.
class Log {
public:
    // Logs an informational message.
    static void Info(std::string_view message);
    // Logs a warning.
    static void Warning(std::string_view message);
    // Logs an error.
    static void Error(std::string_view message);
    // Logs a message at the given level.
    static void Write(LogLevel level, std::string_view message);
    // Also appends every later message to this file (created when missing); false when it cannot
    // be opened.
    static bool SetFile(const std::filesystem::path& file);
    // Stops writing to the log file.
    static void CloseFile();
    // Number of messages logged at a level since the process started (captured ones included).
    static std::uint64_t Count(LogLevel level);
};

// While alive, collects every logged message and keeps them off stderr, for tests to check; its
// readers may run while other threads log.
class LogCapture {
public:
    // Starts capturing; captures nest, the innermost one receives the messages.
    LogCapture();
    // Stops capturing.
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // A copy of every message captured so far, oldest first.
    std::vector<LogEntry> Entries() const;
    // True when a message of this level contains the given text.
    bool Contains(LogLevel level, std::string_view text) const;
    // Number of captured messages of this level.
    int Count(LogLevel level) const;
    // Forgets the captured messages.
    void Clear();

    // Called by the log (holding its lock) for each message while this capture is the
    // innermost one.
    void Receive(LogLevel level, std::string_view message);

private:
    std::vector<LogEntry> _entries;
    LogCapture* _outer = nullptr;
};

}  // namespace engine
