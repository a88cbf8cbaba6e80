// The documents and answers of the start-up: the version document, the IP-geolocation answer,
// the real-name service's answers (plain and decrypted with the message key, as the service
// sends them) and the check of every table of a table-refresh document.
#include "fuzz/support/FuzzEnvironment.h"

#include "config/TableJson.h"
#include "engine/log/Log.h"
#include "net/Cryption.h"
#include "realname/CheckIDResp.h"
#include "startup/IPInfo.h"
#include "startup/TableRefresh.h"
#include "startup/VersionJson.h"

#include <cstdlib>

namespace {

// A real-name answer, or a table-refresh document, as the client reads them once decrypted.
void ReadEncryptedAnswer(std::string_view plain) {
    if (const auto tables = engine::ParseRecord<zeph::TableJson>(plain)) {
        zeph::TableRefresh::Check(*tables, "zhhans");
    }
    if (const auto answer = engine::ParseRecord<zeph::CheckIDResp>(plain)) {
        // What is kept of a verified person never carries the name or the number.
        const zeph::IDInfo kept = answer->data.Kept();
        if (!kept.real_name.empty() || !kept.id_card.empty()) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zeph::FuzzEnvironment::Init();
    engine::LogCapture quiet;
    const std::string_view text = zeph::FuzzEnvironment::Text(data, size);
    if (const auto version = engine::ParseRecord<zeph::VersionJson>(text)) {
        zeph::FuzzEnvironment::MessageCipher().ConductDecrypt(version->AppSecret);
    }
    if (const auto info = engine::ParseRecord<zeph::IPInfo>(text)) {
        (void)info->IsInChina();
    }
    zeph::FuzzEnvironment::ReadAsSent(text, ReadEncryptedAnswer);
    return 0;
}
