// The stored text of a record as the preference store holds it: Base64 of the AES cipher text of
// the record's JSON. Whatever decodes is read as the player record and as the public record.
#include "fuzz/support/FuzzEnvironment.h"

#include "config/BuildSettings.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "player/PlayerDataRecords.h"
#include "player/PublicData.h"
#include "player/SaveCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zeph::FuzzEnvironment::Init();
    engine::LogCapture quiet;
    static const std::optional<zeph::SaveCodec> codec =
        zeph::SaveCodec::Create(zeph::BuildSettings::Current().saveKey);
    const zeph::SaveCodec::Decoded decoded =
        codec->Decrypt(zeph::FuzzEnvironment::Text(data, size));
    if (decoded.plain) {
        engine::ParseRecord<zeph::PlayerData>(*decoded.plain);
        engine::ParseRecord<zeph::PublicData>(*decoded.plain);
    }
    return 0;
}
