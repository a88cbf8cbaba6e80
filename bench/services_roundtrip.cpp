// The local services as the game reaches them: one GET of the version document through the
// game's HTTP client over loopback (a connection kept alive), and one real-name verification
// (signature check, number check, salted digest, stored record) answered in-process.
#include "engine/http/Http.h"
#include "services/RealNameService.h"
#include "services/ServicesHost.h"
#include "services/SignedForm.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

// The form is signed with the same value the service is given, so both sides of the signature
// check agree.
constexpr const char* kSecret = "0c90cbd68b6d09161c98d5228cdd4dae";

void BM_VersionDocumentRoundTrip(benchmark::State& state) {
    services::ServicesOptions options;
    options.messageKey = "5f3a9c1e7b2d4086";
    options.realNameAppSecret = kSecret;
    services::ServicesHost host;
    std::string error;
    if (!host.Start(options, error)) {
        throw std::runtime_error(error);
    }
    // Host and client outlive the loop, so starting the services is not timed and later requests
    // can reuse the first one's connection.
    engine::Http http;
    for (auto _ : state) {
        bool done = false;
        // The callback writes to this iteration's `done` by reference, so the iteration must not
        // end before it has run.
        http.Send({.method = engine::HttpMethod::Get,
                   .url = host.Addresses().versionUrl,
                   .headers = {},
                   .body = {},
                   .timeoutSeconds = 5},
                  [&](const engine::HttpResponse& response) {
                      done = true;
                      benchmark::DoNotOptimize(response.status);
                  });
        // Polls without sleeping, so no frame wait is added to the measured round trip.
        while (!done) {
            http.Poll();
        }
    }
}
BENCHMARK(BM_VersionDocumentRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_RealNameVerification(benchmark::State& state) {
    std::string error;
    services::RealNameService service(kSecret, services::RealNameStore::Open({}, error));
    int player = 0;
    for (auto _ : state) {
        // The id rises before use, giving p-1, p-2 and so on: no player repeats within a run, and
        // each request brings a new one to the service.
        const std::string form = "app_id=1001&id_card=440304198511200021&player_id=p-" +
                                 std::to_string(++player) + "&real_name=x&sub_app_id=1";
        // Handle is called directly, with no socket between; signing the form happens inside the
        // loop, so its cost is part of the reported time.
        benchmark::DoNotOptimize(service.Handle({.method = "POST",
                                                 .target = "/api/open/realNameAuth",
                                                 .headers = {},
                                                 .body = services::SignedForm::Sign(form, kSecret),
                                                 .remoteAddress = {}}));
    }
}
BENCHMARK(BM_RealNameVerification)->Unit(benchmark::kMillisecond);

}  // namespace
