#include "engine/log/Log.h"

#include "engine/time/Clock.h"

#include <algorithm>
#include <fstream>
#include <iostream>

namespace engine {

namespace {

// The innermost live capture, or none.
LogCapture*& InnermostCapture() {
    static LogCapture* capture = nullptr;
    return capture;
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

bool Log::SetFile(const std::filesystem::path& file) {
    CloseFile();
    std::ofstream& out = LogFile();
    out.open(file, std::ios::out | std::ios::app);
    if (!out.is_open()) {
        Error("cannot open log file " + file.string());
        return false;
    }
    return true;
}

void Log::CloseFile() {
    std::ofstream& out = LogFile();
    if (out.is_open()) {
        out.close();
    }
    out.clear();
}

LogCapture::LogCapture() : _outer(InnermostCapture()) {
    InnermostCapture() = this;
}

LogCapture::~LogCapture() {
    // Captures normally end innermost first; one that ends out of order is unlinked in place.
    LogCapture** link = &InnermostCapture();
    while (*link != nullptr && *link != this) {
        link = &(*link)->_outer;
    }
    if (*link == this) {
        *link = _outer;
    }
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& entry) {
        return entry.level == level && entry.message.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(_entries.begin(), _entries.end(),
                      [&](const LogEntry& entry) { return entry.level == level; }));
}

void LogCapture::Receive(LogLevel level, std::string_view message) {
    _entries.push_back(LogEntry{level, std::string(message)});
}

}  // namespace engine
