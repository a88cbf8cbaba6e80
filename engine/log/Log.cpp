#include "engine/log/Log.h"

#include "engine/time/Clock.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {

namespace {

// Serialises logging: the local services log from their own threads while the game logs from
// the main thread.
std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}

// The innermost live capture, or none.
LogCapture*& InnermostCapture() {
    static LogCapture* capture = nullptr;
    return capture;
}

// Messages logged at each level, indexed by LogLevel.
std::array<std::uint64_t, 3>& LevelCounts() {
    static std::array<std::uint64_t, 3> counts{};
    return counts;
}

// The log file once set.
std::ofstream& LogFile() {
    static std::ofstream file;
    return file;
}

// The bracketed name of a level as it starts each line.
std::string_view LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "[error] ";
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}

void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    const std::lock_guard lock(LogMutex());
    ++LevelCounts()[static_cast<std::size_t>(level)];
    std::ofstream& file = LogFile();
    if (file.is_open()) {
        // Flushed at once: the game ends without an orderly shutdown.
        file << Clock::FormatDateTime(Clock::Now()) << ' ' << LevelTag(level) << message
             << std::endl;
    }
    if (LogCapture* capture = InnermostCapture()) {
        capture->Receive(level, message);
        return;
    }
    // With a log file the terminal shows only errors; without one it shows everything.
    if (!file.is_open() || level == LogLevel::Error) {
        std::cerr << LevelTag(level) << message << '\n';
    }
}

std::uint64_t Log::Count(LogLevel level) {
    const std::lock_guard lock(LogMutex());
    return LevelCounts()[static_cast<std::size_t>(level)];
}

bool Log::SetFile(const std::filesystem::path& file) {
    CloseFile();
    bool opened = false;
    {
        const std::lock_guard lock(LogMutex());
        std::ofstream& out = LogFile();
        out.open(file, std::ios::out | std::ios::app);
        opened = out.is_open();
    }
    if (!opened) {
        Error("cannot open log file " + file.string());
    }
    return opened;
}

void Log::CloseFile() {
    const std::lock_guard lock(LogMutex());
    std::ofstream& out = LogFile();
    if (out.is_open()) {
        out.close();
    }
    out.clear();
}

LogCapture::LogCapture() {
    const std::lock_guard lock(LogMutex());
    _outer = InnermostCapture();
    InnermostCapture() = this;
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(LogMutex());
    // Captures normally end innermost first; one that ends out of order is unlinked in place.
    LogCapture** link = &InnermostCapture();
    while (*link != nullptr && *link != this) {
        link = &(*link)->_outer;
    }
    if (*link == this) {
        *link = _outer;
    }
}

std::vector<LogEntry> LogCapture::Entries() const {
    const std::lock_guard lock(LogMutex());
    return _entries;
}

void LogCapture::Clear() {
    const std::lock_guard lock(LogMutex());
    _entries.clear();
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    const std::lock_guard lock(LogMutex());
    return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& entry) {
        return entry.level == level && entry.message.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    const std::lock_guard lock(LogMutex());
    return static_cast<int>(
        std::count_if(_entries.begin(), _entries.end(),
                      [&](const LogEntry& entry) { return entry.level == level; }));
}

void LogCapture::Receive(LogLevel level, std::string_view message) {
    _entries.push_back(LogEntry{level, std::string(message)});
}

}  // namespace engine
