// Placeholder entry point until the scene runtime lands: prints the version.
#include <cstdio>

int main() {
    std::puts("zeph 0.1.0");
    return 0;
}
