/*
 * Keeps the list that REGISTER_MAKER fills during static initialization, and parses maker
 * arguments.
 */
#include "registry.hpp"

#include <stdexcept>

namespace {
// A function-local static is built on its first call, whatever the order of static initialization
// across files.
std::vector<MakerEntry>& entries() {
    static std::vector<MakerEntry> list;
    return list;
}
}  // namespace

bool register_maker(const MakerEntry& entry) {
    entries().push_back(entry);
    return true;
}

const std::vector<MakerEntry>& registered_makers() { return entries(); }

long long maker_number(const std::string& text) {
    std::size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Rejects both a failed parse and trailing text such as '5x'.
    if (used == 0 || used != text.size()) throw std::invalid_argument("not a whole number: '" + text + "'");
    return value;
}
