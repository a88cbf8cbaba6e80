// Entry point of the zeph executable.
#include "App.h"

int main(int argc, char** argv) {
    return zeph::App::Main(argc, argv);
}
