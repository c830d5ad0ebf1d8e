#include <iostream>

#include "skeleton.hpp"

// Same effect as fast_io_entry, spelled out; the output stream keeps its (empty) tie.
int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    solve();
    return 0;
}
