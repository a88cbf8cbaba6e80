// An answer of the game server: decrypted with the message key, read as the answer envelope, and
// its message read as each answer record and as the server's error record. The plain envelope is
// read too, since random bytes seldom decrypt.
#include "fuzz/support/FuzzEnvironment.h"

#include "engine/log/Log.h"
#include "net/BindWeChatResp.h"
#include "net/ConnectResp.h"
#include "net/Cryption.h"
#include "net/NetError.h"
#include "net/Request.h"
#include "net/SyncAdCountResp.h"
#include "net/WithdrawResp.h"

#include <cstdlib>

namespace {

void ReadEnvelope(std::string_view plain) {
    const auto envelope = engine::ParseRecord<zeph::Request::Response>(plain);
    if (!envelope) {
        return;
    }
    engine::ParseRecord<zeph::NetError>(envelope->msg);
    engine::ParseRecord<zeph::SyncAdCountResp>(envelope->msg);
    engine::ParseRecord<zeph::BindWeChatResp>(envelope->msg);
    engine::ParseRecord<zeph::WithdrawResp>(envelope->msg);
    const auto connect = engine::ParseRecord<zeph::ConnectResp>(envelope->msg);
    if (!connect) {
        return;
    }
    // The server's key becomes the cipher of every later message: it must round-trip.
    const zeph::Cryption serverCipher(connect->signKey);
    if (!serverCipher.HasUsableKey()) {
        return;
    }
    const std::optional<std::string> sealed = serverCipher.ConductEncryption(plain);
    if (!sealed || serverCipher.ConductDecrypt(*sealed) != plain) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zeph::FuzzEnvironment::Init();
    engine::LogCapture quiet;
    zeph::FuzzEnvironment::ReadAsSent(zeph::FuzzEnvironment::Text(data, size), ReadEnvelope);
    return 0;
}
