// Entry point of the zeph executable.
#include "App.h"
#include "engine/memory/Allocator.h"

int main(int argc, char** argv) {
    // Before any thread starts: the game keeps little freed memory (see Allocator).
    engine::Allocator::KeepLittleFree();
    return zeph::App::Main(argc, argv);
}
