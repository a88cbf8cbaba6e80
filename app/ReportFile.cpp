/*
 * Writes one text to a file.
 */
#include "ReportFile.h"

#include <fstream>

namespace zeph {

bool WriteReportFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so late write errors count too.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace zeph
