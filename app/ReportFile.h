#pragma once

#include <filesystem>
#include <string>

namespace zeph {

// Writes a whole text file of a report in one go (replacing one there); false when the file
// cannot be written.
bool WriteReportFile(const std::filesystem::path& file, const std::string& text);

}  // namespace zeph
