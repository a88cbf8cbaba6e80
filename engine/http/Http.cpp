#include "engine/http/Http.h"

#include "engine/http/CurlLibrary.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <string_view>

namespace engine {

namespace {

constexpr double kDefaultTimeoutSeconds = 30;
// Longest time-out accepted: one day.
constexpr double kMaxTimeoutSeconds = 86'400;
constexpr long kMaxRedirects = 5;
// The only protocols spoken, for the first request and for redirects alike.
constexpr const char* kProtocols = "http,https";

// The loaded libcurl; only called once a transfer or the multi handle exists, so once it has
// loaded.
const CurlLibrary& Curl() {
    return *CurlLibrary::Shared();
}

// Releases an easy handle.
struct CleanupEasy {
    void operator()(CURL* easy) const { Curl().easyCleanup(easy); }
};

// Releases a header list.
struct FreeHeaders {
    void operator()(curl_slist* list) const { Curl().slistFreeAll(list); }
};

// Releases a multi handle.
struct CleanupMulti {
    void operator()(CURLM* multi) const { Curl().multiCleanup(multi); }
};

// Loads and initialises libcurl once per process; false when it cannot start.
bool CurlReady() {
    return CurlLibrary::Shared() != nullptr;
}

// One request from Send until its handler has run.
struct Transfer {
    HttpRequestId id = 0;
    Http::Handler handler;
    std::unique_ptr<CURL, CleanupEasy> easy;
    std::unique_ptr<curl_slist, FreeHeaders> headers;
    std::string body;     // the POST body; libcurl reads it during the transfer
    HttpRequest request;  // what to send (its body moved to `body`); kept until it starts
    HttpResponse response;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    bool inMulti = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

std::string TooLargeText(std::size_t maxBytes) {
    return "response larger than " + std::to_string(maxBytes) + " bytes";
}

// Appends received body bytes; stops the transfer when the answer passes the size cap.
std::size_t ReceiveBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    std::vector<std::uint8_t>& body = transfer->response.body;
    if (bytes > transfer->maxBytes - body.size()) {
        transfer->tooLarge = true;
        return 0;  // any count other than `bytes` aborts the transfer
    }
    body.insert(body.end(), data, data + bytes);
    return bytes;
}

// A header line that cannot smuggle extra lines into the request.
bool IsSafeHeader(std::string_view name, std::string_view value) {
    const auto breaks = [](std::string_view text) {
        return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
    };
    return !name.empty() && name.find(':') == std::string_view::npos && !breaks(name) &&
           !breaks(value);
}

// The request's time-out in milliseconds.
long TimeoutMilliseconds(double seconds) {
    const double chosen =
        seconds > 0 ? std::min(seconds, kMaxTimeoutSeconds) : kDefaultTimeoutSeconds;
    return std::max(1L, std::lround(chosen * 1000));
}

// Builds the header list in the given order; an empty value is sent as an empty header.
std::string BuildHeaders(Transfer& transfer, const HttpRequest& request) {
    const auto append = [&](const std::string& line) {
        // The list keeps its first node as head; only an empty list changes owner.
        curl_slist* head = Curl().slistAppend(transfer.headers.get(), line.c_str());
        if (head != nullptr && !transfer.headers) {
            transfer.headers.reset(head);
        }
        return head != nullptr;
    };
    for (const auto& [name, value] : request.headers) {
        if (!IsSafeHeader(name, value)) {
            return "invalid request header";
        }
        if (!append(value.empty() ? name + ";" : name + ": " + value)) {
            return "out of memory";
        }
    }
    // No "100-continue" round trip before a large body.
    return append("Expect:") ? "" : "out of memory";
}

// Sets every option of the transfer; the reason when it cannot start.
std::string Configure(Transfer& transfer, const HttpRequest& request) {
    if (!CurlReady()) {
        return "the HTTP library could not start";
    }
    transfer.easy.reset(Curl().easyInit());
    if (!transfer.easy) {
        return "cannot create a transfer";
    }
    if (request.url.find('\0') != std::string::npos) {
        return "invalid address";
    }
    if (std::string problem = BuildHeaders(transfer, request); !problem.empty()) {
        return problem;
    }
    CURL* easy = transfer.easy.get();
    bool ok = true;
    const auto set = [&](CURLcode result) { ok = ok && result == CURLE_OK; };
    set(Curl().easySetopt(easy, CURLOPT_URL, request.url.c_str()));
    set(Curl().easySetopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols));
    set(Curl().easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols));
    set(Curl().easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L));
    set(Curl().easySetopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects));
    // Peer certificates and host names are always verified.
    set(Curl().easySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L));
    set(Curl().easySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L));
    set(Curl().easySetopt(easy, CURLOPT_NOSIGNAL, 1L));
    set(Curl().easySetopt(easy, CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(request.timeoutSeconds)));
    set(Curl().easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                          static_cast<curl_off_t>(transfer.maxBytes)));
    set(Curl().easySetopt(easy, CURLOPT_WRITEFUNCTION, &ReceiveBody));
    set(Curl().easySetopt(easy, CURLOPT_WRITEDATA, &transfer));
    set(Curl().easySetopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText));
    set(Curl().easySetopt(easy, CURLOPT_PRIVATE, &transfer));
    set(Curl().easySetopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get()));
    if (request.method == HttpMethod::Post) {
        set(Curl().easySetopt(easy, CURLOPT_POST, 1L));
        set(Curl().easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                              static_cast<curl_off_t>(transfer.body.size())));
        set(Curl().easySetopt(easy, CURLOPT_POSTFIELDS, transfer.body.c_str()));
    }
    return ok ? "" : "cannot configure the transfer";
}

// The failure text of a finished transfer; empty when the answer arrived.
std::string FailureText(const Transfer& transfer, CURLcode result) {
    if (result == CURLE_OK) {
        return "";
    }
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        return TooLargeText(transfer.maxBytes);
    }
    return transfer.errorText[0] != '\0' ? transfer.errorText : Curl().easyStrerror(result);
}

}  // namespace

struct Http::Impl {
    std::size_t maxBytes = 0;
    std::unique_ptr<CURLM, CleanupMulti> multi;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers;
    std::vector<HttpRequestId> finished;  // ids whose handler runs at the next Poll, in order
    std::vector<HttpRequestId> held;      // ids sent while held, not started yet, in order
    bool holding = false;                 // requests sent wait for Release
    HttpRequestId nextId = 1;

    ~Impl() {
        for (auto& [id, transfer] : transfers) {
            Detach(*transfer);
        }
    }

    // Takes the transfer out of the multi handle.
    void Detach(Transfer& transfer) {
        if (transfer.inMulti) {
            Curl().multiRemoveHandle(multi.get(), transfer.easy.get());
            transfer.inMulti = false;
        }
    }

    // Records the outcome of a transfer libcurl reports done.
    void Complete(CURL* easy, CURLcode result) {
        char* user = nullptr;
        Curl().easyGetinfo(easy, CURLINFO_PRIVATE, &user);
        auto* transfer = reinterpret_cast<Transfer*>(user);
        if (transfer == nullptr) {
            return;
        }
        long status = 0;
        Curl().easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        transfer->response.status = status;
        transfer->response.error = FailureText(*transfer, result);
        if (!transfer->response.error.empty()) {
            transfer->response.body.clear();
        }
        Detach(*transfer);
        finished.push_back(transfer->id);
    }
};

Http::Http(std::size_t maxResponseBytes) : _impl(std::make_unique<Impl>()) {
    _impl->maxBytes = maxResponseBytes;
}

Http::~Http() = default;

Http& Http::Shared() {
    static Http http;
    return http;
}

HttpRequestId Http::Send(HttpRequest request, Handler onDone) {
    const HttpRequestId id = _impl->nextId++;
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->handler = std::move(onDone);
    transfer->maxBytes = _impl->maxBytes;
    transfer->body = std::move(request.body);
    transfer->request = std::move(request);
    _impl->transfers.emplace(id, std::move(transfer));
    if (_impl->holding) {
        _impl->held.push_back(id);
    } else {
        Start(id);
    }
    return id;
}

void Http::Start(HttpRequestId id) {
    Transfer& transfer = *_impl->transfers.at(id);
    // The first transfer started loads libcurl.
    if (!_impl->multi && CurlReady()) {
        _impl->multi.reset(Curl().multiInit());
    }
    std::string problem =
        _impl->multi ? Configure(transfer, transfer.request) : "the HTTP library could not start";
    transfer.request = {};
    if (problem.empty()) {
        if (Curl().multiAddHandle(_impl->multi.get(), transfer.easy.get()) == CURLM_OK) {
            transfer.inMulti = true;
        } else {
            problem = "cannot start the transfer";
        }
    }
    if (!problem.empty()) {
        transfer.response.error = std::move(problem);
        _impl->finished.push_back(id);
    }
}

void Http::Hold() {
    _impl->holding = true;
}

void Http::Release() {
    _impl->holding = false;
    for (const HttpRequestId id : std::exchange(_impl->held, {})) {
        if (_impl->transfers.contains(id)) {  // not cancelled meanwhile
            Start(id);
        }
    }
}

bool Http::Cancel(HttpRequestId id) {
    const auto it = _impl->transfers.find(id);
    if (it == _impl->transfers.end()) {
        return false;
    }
    _impl->Detach(*it->second);
    _impl->transfers.erase(it);
    return true;
}

void Http::Poll() {
    Advance();
    // Handlers may send or cancel requests: those started now finish in a later Poll. The
    // answers finished by now are handled in the order the requests were sent, so the order
    // of the handlers does not hang on which loopback thread answered first.
    std::vector<HttpRequestId> ready = std::exchange(_impl->finished, {});
    std::sort(ready.begin(), ready.end());
    for (const HttpRequestId id : ready) {
        const auto it = _impl->transfers.find(id);
        if (it == _impl->transfers.end()) {
            continue;  // cancelled by an earlier handler of this Poll
        }
        const std::unique_ptr<Transfer> transfer = std::move(it->second);
        _impl->transfers.erase(it);
        if (transfer->handler) {
            transfer->handler(transfer->response);
        }
    }
}

void Http::Advance() {
    if (!_impl->multi || _impl->transfers.empty()) {
        return;
    }
    int running = 0;
    Curl().multiPerform(_impl->multi.get(), &running);
    int left = 0;
    while (CURLMsg* message = Curl().multiInfoRead(_impl->multi.get(), &left)) {
        if (message->msg == CURLMSG_DONE) {
            // The message is only valid until the handle is removed: copy what is needed.
            CURL* easy = message->easy_handle;
            const CURLcode result = message->data.result;
            _impl->Complete(easy, result);
        }
    }
}

std::size_t Http::PendingCount() const {
    return _impl->transfers.size();
}

std::size_t Http::RunningCount() const {
    std::size_t running = 0;
    for (const auto& [id, transfer] : _impl->transfers) {
        running += transfer->inMulti ? 1 : 0;
    }
    return running;
}

bool Http::WaitForAnswer(double realSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(std::max(realSeconds, 0.0)));
    const std::size_t before = _impl->finished.size();
    while (true) {
        Advance();
        if (_impl->finished.size() > before || RunningCount() == 0) {
            return _impl->finished.size() > before;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        Curl().multiPoll(_impl->multi.get(), nullptr, 0,
                         static_cast<int>(std::min<long long>(left.count(), 100)), nullptr);
    }
}

}  // namespace engine
