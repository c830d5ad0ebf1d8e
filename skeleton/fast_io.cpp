#include <iostream>

#include "skeleton.hpp"

void fast_io() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    // The output stream has no tie to begin with; clearing it keeps the routine symmetric.
    std::cout.tie(nullptr);
}
