// testmaker PROBLEM ARGS...: writes one random test of PROBLEM to standard output,
// made by the same deterministic makers the tests use.
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "registry.hpp"

namespace {
int usage() {
    std::cerr << "usage: testmaker PROBLEM ARGS...\n";
    for (const MakerEntry& entry : registered_makers())
        std::cerr << "  testmaker " << entry.name << " " << entry.usage << "\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string name = argv[1];
    for (const MakerEntry& entry : registered_makers()) {
        if (name != entry.name) continue;
        try {
            std::cout << entry.make(std::vector<std::string>(argv + 2, argv + argc));
        } catch (const std::invalid_argument& e) {
            std::cerr << "testmaker " << name << ": " << e.what() << "\n";
            return usage();
        }
        return 0;
    }
    std::cerr << "testmaker: no maker named '" << name << "'\n";
    return usage();
}
