// Game-server messages per second as many players send them: "addadcount" (a counted video) and
// "withdraw" (a cash-out already paid, answered again from the ledger inside the message's
// transaction) of 32 players at once, each message a new connection, as the game's client sends
// them. Beside each other in one run: the embedded server (one process, its accounts in an SQLite
// file) and 1, 2, 4 and 8 zeph-services processes on one PostgreSQL database behind haproxy,
// started by scripts/services-cluster.sh (PostgreSQL and haproxy installed).
#include "config/BuildSettings.h"
#include "engine/http/Http.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "services/MessageCipher.h"
#include "services/ServicesHost.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Json;

// Players sending at once.
constexpr int kPlayers = 32;

// A session of one player.
struct Session {
    std::string token;
    std::string key;
};

// Where the messages go: the embedded server in-process, or a cluster behind its balancer.
class Target {
public:
    // The embedded server (processes 0) or a cluster of `processes`.
    explicit Target(int processes) : _processes(processes) {
        const auto settings = zeph::BuildSettings::Load(std::filesystem::path(ZEPH_SOURCE_DIR) /
                                                        "assets" / "settings.json");
        if (!settings) {
            throw std::runtime_error("no settings");
        }
        _messageKey = settings->messageKey;
        if (processes == 0) {
            // It pays by the shipped tables, as the processes beside their assets do.
            engine::Resources::SetRoot(std::filesystem::path(ZEPH_SOURCE_DIR) / "assets");
            services::ServicesOptions options;
            options.messageKey = settings->messageKey;
            options.realNameAppSecret = settings->realNameAppSecret;
            _folder = std::filesystem::temp_directory_path() / "zeph-bench-embedded";
            std::filesystem::remove_all(_folder);
            options.accountsFile = _folder / "accounts.db";
            std::string error;
            if (!_host.Start(options, error)) {
                throw std::runtime_error(error);
            }
            _url = _host.Addresses().gameServerUrl;
            return;
        }
        const std::string command =
            "ZEPH_CLUSTER_DETACH=1 ZEPH_SERVICES=" + std::string(ZEPH_SERVICES_PROGRAM) + " " +
            kScript + " " + std::to_string(processes);
        FILE* out = popen(command.c_str(), "r");
        char line[1024];
        while (out && fgets(line, sizeof line, out)) {
            const std::string text = line;
            if (text.starts_with("game server: ")) {
                _url = text.substr(13, text.find_last_not_of("\n") - 12);
            }
        }
        if (!out || pclose(out) != 0 || _url.empty()) {
            throw std::runtime_error("the cluster did not start: " + command);
        }
    }

    ~Target() {
        if (_processes > 0) {
            std::system((std::string(kScript) + " stop >/dev/null").c_str());
        }
        _host.Stop();
        std::filesystem::remove_all(_folder);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    // Sends one message to each of `sessions` at once (or "connect" of each player when
    // `sessions` is empty) and waits for every answer; the answers' messages.
    std::vector<Json> Round(const std::vector<Session>& sessions, const std::string& id,
                            const std::vector<Json>& bodies) {
        std::vector<Json> answers(bodies.size());
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const bool connect = sessions.empty();
            const std::string key = connect ? _messageKey : sessions[i].key;
            engine::HttpRequest request{
                .method = engine::HttpMethod::Post,
                .url = _url + id,
                .headers = {},
                .body = services::MessageCipher::Encrypt(key, bodies[i].dump()),
                .timeoutSeconds = 10};
            if (!connect) {
                request.headers.emplace_back("token", sessions[i].token);
            }
            _http.Send(std::move(request), [&answers, i, key](const engine::HttpResponse& r) {
                const auto plain = services::MessageCipher::Decrypt(key, r.Text());
                const Json envelope = Json::parse(plain.value_or("{}"), nullptr, false);
                answers[i] = envelope.is_object() && envelope.value("status", "") == "success"
                                 ? Json::parse(envelope.value("msg", "{}"))
                                 : Json();
            });
        }
        while (_http.PendingCount() > 0) {
            _http.WaitForAnswer(0.05);
            _http.Poll();
        }
        return answers;
    }

private:
    static constexpr const char* kScript = ZEPH_SOURCE_DIR "/scripts/services-cluster.sh";

    int _processes;
    std::string _messageKey;
    std::string _url;
    std::filesystem::path _folder;
    services::ServicesHost _host;
    engine::Http _http;
};

// Connects the players, binds each to its own WeChat identity and earns it the coins of its
// first cash-out, which it is paid; their sessions, none when a connect failed.
std::vector<Session> Players(Target& target, int run) {
    std::vector<Json> connects;
    for (int p = 0; p < kPlayers; ++p) {
        connects.push_back(
            {{"playerId", "bench-" + std::to_string(run) + "-" + std::to_string(p)}});
    }
    std::vector<Session> sessions;
    for (const Json& answer : target.Round({}, "connect", connects)) {
        if (!answer.is_object()) {
            return {};
        }
        sessions.push_back({answer.value("token", ""), answer.value("signKey", "")});
    }
    std::vector<Json> binds;
    for (int p = 0; p < kPlayers; ++p) {
        const std::string who = std::to_string(run) + "-" + std::to_string(p);
        binds.push_back({{"userId", "u-" + who}, {"openId", "o-" + who}});
    }
    target.Round(sessions, "bindwechat", binds);
    const std::vector<Json> videos(kPlayers, Json{{"adType", 1}, {"aAdInfo", Json::object()}});
    for (int i = 0; i < 3; ++i) {
        target.Round(sessions, "addadcount", videos);
    }
    target.Round(sessions, "withdraw", std::vector<Json>(kPlayers, Json{{"withdrawId", "101"}}));
    return sessions;
}

// Messages per second of `id` with `body` through a target of state.range(0) processes.
void Messages(benchmark::State& state, const std::string& id, const Json& body) {
    static int runs = 0;
    Target target(static_cast<int>(state.range(0)));
    const std::vector<Session> sessions = Players(target, ++runs);
    if (sessions.empty()) {
        state.SkipWithError("a connect failed");
        return;
    }
    const std::vector<Json> bodies(kPlayers, body);
    for (auto _ : state) {
        for (const Json& answer : target.Round(sessions, id, bodies)) {
            // Every message succeeds: counted, or answered as paid.
            if (!answer.is_object() || !answer.value("counted", true) ||
                !answer.value("success", true)) {
                state.SkipWithError("a message failed");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kPlayers);
    state.SetLabel(state.range(0) == 0 ? "embedded SQLite"
                                       : std::to_string(state.range(0)) + " on PostgreSQL");
}

// The servers each message is timed on: the embedded SQLite server (0), then 1, 2, 4 and 8
// processes through the balancer; wall time, since the work is in other processes.
void EveryServer(benchmark::internal::Benchmark* run) {
    run->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void BM_AddAdCount(benchmark::State& state) {
    Messages(state, "addadcount", {{"adType", 1}, {"aAdInfo", Json::object()}});
}
BENCHMARK(BM_AddAdCount)->Apply(EveryServer);

void BM_Withdraw(benchmark::State& state) {
    Messages(state, "withdraw", {{"withdrawId", "101"}});
}
BENCHMARK(BM_Withdraw)->Apply(EveryServer);

}  // namespace
