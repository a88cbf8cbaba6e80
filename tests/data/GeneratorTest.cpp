/*
 * Runs the project's Python generators into a temporary folder and compares what they write with
 * the committed files, byte for byte. Each generator is a child process whose exit status must be
 * 0 before its output is compared. The repository is taken to be the parent of the resource root,
 * and python3 must be on the search path.
 */
#include "engine/resources/Resources.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// POSIX has the program declare this itself; it hands the child the environment of this process.
extern char** environ;

namespace zeph {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    // Binary mode keeps line endings untouched. A file that cannot be opened yields an empty
    // string.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The exit status of a program run with these arguments (no shell), or -1 when it cannot run.
int RunProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        // These pointers lead into the strings of arguments, which must stay unchanged until the
        // child has been started.
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    // Waiting also releases the finished child. One ended by a signal has no exit status and
    // counts as -1.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// File names directly in a folder.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

class GeneratorTest : public testing::Test {
protected:
    fs::path _repo = fs::absolute(engine::Resources::Root()).parent_path();
    zeph_test::TempFolder _out;
};

// The committed tables, texts and sprite list are exactly what the generator makes.
TEST_F(GeneratorTest, ReproducesTheCommittedDataByteForByte) {
    const fs::path sprites = _out.Path() / "sprite_names.txt";
    ASSERT_EQ(RunProgram({"python3", (_repo / "tools/data/generate.py").string(), "--assets",
                          (_out.Path() / "assets").string(), "--sprites", sprites.string()}),
              0);
    EXPECT_EQ(Bytes(sprites), Bytes(_repo / "tools/data/sprite_names.txt"));
    for (const char* folder : {"Config", "Config_Audit"}) {
        SCOPED_TRACE(folder);
        const fs::path made = _out.Path() / "assets" / folder;
        const fs::path committed = _repo / "assets" / folder;
        // With equal name sets, the loop over one folder covers both.
        ASSERT_EQ(Names(made), Names(committed));  // no stale file either
        for (const std::string& name : Names(made)) {
            EXPECT_EQ(Bytes(made / name), Bytes(committed / name)) << name;
        }
    }
}

// The committed scene layouts, and the window layouts written beside the main one, are exactly
// what their generators make.
TEST_F(GeneratorTest, ReproducesTheCommittedSceneLayoutsByteForByte) {
    for (const std::string scene : {"main", "start"}) {
        const fs::path made = _out.Path() / (scene + ".json");
        ASSERT_EQ(
            RunProgram({"python3", (_repo / "tools/layouts" / (scene + "_layout.py")).string(),
                        "--out", made.string()}),
            0)
            << scene;
        const std::string committed = Bytes(_repo / "assets/layouts" / (scene + ".json"));
        // Bytes() returns an empty string for a missing file too, so this makes sure there is
        // something to compare with.
        ASSERT_FALSE(committed.empty()) << scene;
        EXPECT_EQ(Bytes(made), committed) << scene;
    }
    // The windows are found by name in the output folder, so new ones are compared without a list
    // to maintain; the count makes sure the loop did not pass by finding none.
    int windows = 0;
    for (const std::string& name : Names(_out.Path())) {
        if (name.starts_with("ui_") && name != "ui_services.json") {
            ++windows;
            EXPECT_EQ(Bytes(_out.Path() / name), Bytes(_repo / "assets/layouts" / name)) << name;
        }
    }
    EXPECT_GT(windows, 5) << "the windows are written beside the main layout";
}

}  // namespace
}  // namespace zeph
