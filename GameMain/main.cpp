// Placeholder entry while the launcher is being written.
#include <cstdio>
#include <cstring>
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (!strcmp(argv[i], "--version")) { std::puts("quarvel " QUARVEL_VERSION); return 0; }
    return 0;
}
