// The bytes of one connection to the services' HTTP server, read by the server's own request
// reader three ways: all at once, one byte at a time, and in pieces of a few bytes. Every way
// must read the same requests (method, target, header fields, body, keep-alive, version, whether
// it waits for "100 Continue") and the same refusal, and end in the same state; the target
// aborts on any difference. The caps are small so that inputs reach them.
#include "services/HttpRequestReader.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using services::HttpRequestReader;
using Progress = HttpRequestReader::Progress;

constexpr HttpRequestReader::Limits kLimits{
    .maxHeadBytes = 512, .maxTargetBytes = 64, .maxBodyBytes = 256};

// Appends what the reader holds after a feed, and starts each next request as the server does.
void Record(HttpRequestReader& reader, Progress progress, std::string& transcript) {
    while (progress == Progress::Complete) {
        const auto& request = reader.Request();
        transcript += "request " + request.method + " " + request.target + "\n";
        for (const auto& [name, value] : request.headers) {
            transcript += name + ": " + value + "\n";
        }
        transcript += "body " + std::to_string(request.body.size()) + " " + request.body + "\n";
        transcript += reader.KeepAlive() ? "keep-alive " : "close ";
        transcript += std::to_string(reader.Version());
        transcript += reader.ExpectsContinue() ? " continue\n" : "\n";
        progress = reader.Next();
    }
    if (progress == Progress::Refused) {
        transcript += "refused " + std::to_string(reader.RefusalStatus()) + "\n";
    }
}

// The transcript of reading `bytes` fed in pieces of the sizes `piece` gives, one after another.
template <typename Piece>
std::string ReadInPieces(std::string_view bytes, Piece piece) {
    HttpRequestReader reader(kLimits);
    std::string transcript;
    // Nothing is read after a refusal, as the server closes the connection.
    while (!bytes.empty() && reader.State() != Progress::Refused) {
        const std::size_t size = std::min(bytes.size(), piece());
        Record(reader, reader.Feed(bytes.substr(0, size)), transcript);
        bytes.remove_prefix(size);
    }
    transcript += "ends " + std::to_string(static_cast<int>(reader.State())) + "\n";
    return transcript;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string whole = ReadInPieces(bytes, [size] { return size; });
    const std::string byByte = ReadInPieces(bytes, [] { return std::size_t{1}; });
    std::size_t next = size;
    const std::string inPieces = ReadInPieces(bytes, [&next] { return next++ % 7 + 1; });
    if (whole != byByte || whole != inPieces) {
        std::abort();
    }
    return 0;
}
