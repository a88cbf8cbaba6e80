// Entry point of the zeph executable.
#include "App.h"

#include <malloc.h>

int main(int argc, char** argv) {
    // The workers that decode at launch would each get an arena of their own, most of it kept
    // after they end; two arenas serve the game's few threads.
    mallopt(M_ARENA_MAX, 2);
    return zeph::App::Main(argc, argv);
}
