// libcurl loaded when first wanted: a missing library and one without libcurl's functions are
// refused with the reason; the process's libcurl loads once.
#include "engine/http/CurlLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using engine::CurlLibrary;

TEST(CurlLibrary, ALibraryThatIsNotLibcurlIsRefusedWithTheReason) {
    // The first name fails at loading. The second is a real library that loads, so it gets as far
    // as the check for libcurl's functions and is refused there.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"libzeph-no-such-library.so.1", "cannot load libzeph-no-such-library.so.1"},
        {"libm.so.6", "libm.so.6 is not a libcurl"},
    };
    for (const auto& [file, reason] : cases) {
        std::string error;
        EXPECT_EQ(CurlLibrary::Open(file, error), nullptr) << file;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

TEST(CurlLibrary, LibcurlLoadsWithEveryFunction) {
    std::string error;
    const auto library = CurlLibrary::Open(CurlLibrary::kFile, error);
    ASSERT_NE(library, nullptr) << error;
    CURL* easy = library->easyInit();
    ASSERT_NE(easy, nullptr);
    // Setting the address only stores it; no transfer is started, so nothing needs to listen
    // there.
    EXPECT_EQ(library->easySetopt(easy, CURLOPT_URL, "http://127.0.0.1/"), CURLE_OK);
    EXPECT_STREQ(library->easyStrerror(CURLE_OK), "No error");
    library->easyCleanup(easy);
}

TEST(CurlLibrary, TheProcessLoadsItsLibcurlOnce) {
    const CurlLibrary* shared = CurlLibrary::Shared();
    ASSERT_NE(shared, nullptr);
    // Equal pointers show that the second call hands out the same loaded library, not another
    // load.
    EXPECT_EQ(CurlLibrary::Shared(), shared);
    CURLM* multi = shared->multiInit();
    ASSERT_NE(multi, nullptr);
    // No easy handle was added to this multi handle, so it can be cleaned up directly.
    EXPECT_EQ(shared->multiCleanup(multi), CURLM_OK);
}

}  // namespace
