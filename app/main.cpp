#include <cstdio>

int main() {
    std::puts("waveguard");
    return 0;
}
