// A request to the stand-in game server, handled in-process as its HTTP layer hands it over. A
// session is open from the start (a real "connect"), and opened again whenever an input ended it
// (a "connect" of the same player ends its older session), so inputs keep reaching the session
// messages. The
// input's first byte says how the message is sent: bit 0 puts the id in the "url" header instead
// of the target, bit 1 sends a GET, bit 2 leaves the session's token out, bits 3 and 4 choose the
// body's cipher (the session key, the built-in key, none). The rest is the message id on its
// first line, then the body's plain text.
#include "fuzz/support/FuzzEnvironment.h"

#include "config/BuildSettings.h"
#include "engine/log/Log.h"
#include "net/ConnectReq.h"
#include "net/ConnectResp.h"
#include "net/Cryption.h"
#include "net/Request.h"
#include "services/GameServer.h"

#include <cstdlib>

namespace {

// The server (accounts in memory, paying from the shipped tables) with one session opened by a
// connect, as the game opens it.
struct OpenSession {
    OpenSession() { Connect(); }

    // Opens a session as the game does and keeps its token and key.
    void Connect() {
        const zeph::ConnectReq connect{.playerId = "fuzz-player", .gameId = "zeph"};
        services::HttpServerRequest request{.method = "POST", .target = "/connect"};
        request.body = builtIn.ConductEncryption(engine::RecordToText(connect)).value_or("");
        const services::HttpServerResponse answer = server.Handle(request);
        const auto envelope = engine::ParseRecord<zeph::Request::Response>(
            builtIn.ConductDecrypt(answer.body).value_or(""));
        const auto session =
            engine::ParseRecord<zeph::ConnectResp>(envelope ? envelope->msg : std::string());
        if (!session) {
            std::abort();  // the harness needs a session to reach the session messages
        }
        token = session->token;
        sessionCipher.emplace(session->signKey);
    }

    zeph::Cryption builtIn{zeph::BuildSettings::Current().messageKey};
    services::GameServer server{zeph::BuildSettings::Current().messageKey, Accounts(), Rules()};
    std::string token;
    std::optional<zeph::Cryption> sessionCipher;

private:
    static std::unique_ptr<services::AccountStore> Accounts() {
        std::string error;
        auto accounts = services::AccountStore::Open("", error);
        if (!accounts) {
            std::abort();
        }
        return accounts;
    }
    static services::WithdrawalRules Rules() {
        std::string error;
        auto tables = services::PayTables::Load(nullptr, error);
        if (!tables) {
            std::abort();
        }
        return services::WithdrawalRules(std::move(*tables));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    zeph::FuzzEnvironment::Init();
    engine::LogCapture quiet;
    static OpenSession session;
    const std::uint8_t form = data[0];
    const auto [id, plain] =
        zeph::FuzzEnvironment::SplitFirstLine(zeph::FuzzEnvironment::Text(data + 1, size - 1));
    services::HttpServerRequest request;
    request.method = form & 2 ? "GET" : "POST";
    if (form & 1) {
        request.target = "/";
        request.headers.emplace_back("url", id);
    } else {
        request.target = "/" + std::string(id);
    }
    if (!(form & 4)) {
        request.headers.emplace_back("token", session.token);
    }
    switch (form >> 3 & 3) {
        case 0:
            request.body = session.sessionCipher->ConductEncryption(plain).value_or("");
            break;
        case 1:
            request.body = session.builtIn.ConductEncryption(plain).value_or("");
            break;
        default:
            request.body = plain;
    }
    if (session.server.Handle(request).status == 401) {
        session.Connect();
    }
    return 0;
}
