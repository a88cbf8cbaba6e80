#include "engine/resources/Resources.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

namespace {

// The root set by the game or a test.
std::optional<std::filesystem::path>& ChosenRoot() {
    static std::optional<std::filesystem::path> root;
    return root;
}

// True when the relative path stays inside the assets folder: not absolute, no ".." segment.
bool IsSafeRelative(std::string_view path) {
    if (!path.empty() && path.front() == '/') {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// The file system path of a resource; nullopt (logged) when the path is refused.
std::optional<std::filesystem::path> Resolve(std::string_view path) {
    if (!IsSafeRelative(path)) {
        Log::Error("resources: refused path outside the assets folder: " + std::string(path));
        return std::nullopt;
    }
    return Resources::Root() / std::filesystem::path(path);
}

// The regular files directly in a folder, sorted by name; empty when it is missing or refused.
std::vector<std::filesystem::path> FilesIn(std::string_view folder) {
    std::vector<std::filesystem::path> files;
    const auto directory = Resolve(folder);
    std::error_code error;
    if (!directory || !std::filesystem::is_directory(*directory, error)) {
        return files;
    }
    for (const auto& entry : std::filesystem::directory_iterator(*directory, error)) {
        if (entry.is_regular_file(error)) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
    return files;
}

// The bytes of a regular file; nullopt when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    // One read into a buffer of the file's size: sprite sheets and sounds are megabytes.
    const std::streamoff size = in.tellg();
    if (size < 0 || !in.seekg(0)) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), size) || in.gcount() != size) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
    if (root.empty()) {
        ChosenRoot().reset();
    } else {
        ChosenRoot() = root;
    }
}

std::filesystem::path Resources::Root() {
    if (ChosenRoot()) {
        return *ChosenRoot();
    }
    if (const char* fromEnvironment = std::getenv("ZEPH_ASSETS");
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("assets") : executable.parent_path() / "assets";
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = Resolve(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
    const auto text = LoadText(path);
    if (!text) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

bool Resources::Exists(std::string_view path) {
    const auto file = Resolve(path);
    std::error_code error;
    return file && std::filesystem::exists(*file, error);
}

std::vector<TextResource> Resources::LoadTextFolder(std::string_view folder) {
    std::vector<TextResource> resources;
    for (const auto& file : FilesIn(folder)) {
        const auto extension = file.extension();
        if (extension != ".json" && extension != ".txt") {
            continue;
        }
        if (auto text = ReadFile(file)) {
            resources.push_back(TextResource{file.stem().string(), std::move(*text)});
        } else {
            Log::Error("resources: cannot read " + file.string());
        }
    }
    return resources;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> names;
    for (const auto& file : FilesIn(folder)) {
        names.push_back(file.filename().string());
    }
    return names;
}

}  // namespace engine
