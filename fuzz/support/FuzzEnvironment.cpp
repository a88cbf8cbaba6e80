/*
 * Puts the process into a repeatable state once, then hands out the helpers the fuzz targets
 * share: byte and line splitting, the message cipher and the table reload. Init has to come first,
 * because MessageCipher takes its key from the build settings current at its first call and keeps
 * that cipher from then on.
 */
#include "fuzz/support/FuzzEnvironment.h"

#include "config/BuildSettings.h"
#include "config/TableManager.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"
#include "net/Cryption.h"

namespace zeph {

void FuzzEnvironment::Init() {
    // The initializer of a function-local static runs once, even with several threads; if it
    // throws, the next call tries again.
    static const bool done = [] {
        engine::LogCapture quiet;
        engine::Resources::SetRoot(ZEPH_FUZZ_ASSETS);
        engine::Clock::SetNow(kNow);
        engine::Random::Seed(20201);
        BuildSettings::SetCurrent(BuildSettings::Load(std::nullopt).value_or(BuildSettings{}));
        TableManager::Init(false);
        return true;
    }();
    (void)done;
}

void FuzzEnvironment::KeepTablesBounded() {
    constexpr int kInputsBetweenReloads = 256;
    static int calls = 0;
    // The count runs across inputs: calls 1 to 255 do nothing, call 256 reloads.
    if (++calls % kInputsBetweenReloads == 0) {
        engine::LogCapture quiet;
        TableManager::Init(false);
    }
}

const Cryption& FuzzEnvironment::MessageCipher() {
    static const Cryption cipher(BuildSettings::Current().messageKey);
    return cipher;
}

void FuzzEnvironment::ReadAsSent(std::string_view text,
                                 const std::function<void(std::string_view)>& read) {
    // The decrypted view points into a local string that dies with this block, so the reader must
    // not keep it.
    if (const std::optional<std::string> plain = MessageCipher().ConductDecrypt(text)) {
        read(*plain);
    }
    read(text);
}

std::string_view FuzzEnvironment::Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

std::pair<std::string_view, std::string_view> FuzzEnvironment::SplitFirstLine(
    std::string_view text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
        return {text, {}};
    }
    // "Hero\n[]" gives "Hero" and "[]"; a break at the very end gives an empty rest, since end + 1
    // is then the text's size, which substr accepts.
    return {text.substr(0, end), text.substr(end + 1)};
}

}  // namespace zeph
