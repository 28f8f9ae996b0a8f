#include <cstdio>
#include <cstring>

#include "engine/Log.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("baseball: runs the game headless on its built-in content.");
            return 0;
        }
    }
    engine::Log::Output("baseball: starting");
    return 0;
}
