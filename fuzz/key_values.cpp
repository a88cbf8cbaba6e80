// The key-value text of the localised texts ("key = value" lines, "//" comments), read as a
// dictionary and line by line.
#include "fuzz/support/FuzzEnvironment.h"

#include "config/ByteReader.h"
#include "engine/log/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zeph::FuzzEnvironment::Init();
    engine::LogCapture quiet;
    const std::string_view text = zeph::FuzzEnvironment::Text(data, size);
    zeph::ByteReader(text).ReadDictionary();
    zeph::ByteReader lines(text);
    while (lines.ReadLine()) {
    }
    // A line cut out of the bytes at a place the input's first bytes choose.
    if (size >= 2) {
        zeph::ByteReader::ReadLine({data + 2, size - 2}, data[0], data[1]);
    }
    return 0;
}
