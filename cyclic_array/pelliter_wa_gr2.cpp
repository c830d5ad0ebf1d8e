// Cyclic ±1 array, wrong on purpose: builds the array from a pairs 1 0 and abs(b) pairs
// -1 0, before writing anything and whatever t is. Its element count 2 max(a, 0) + 2 abs(b)
// is the contract's length, with a valid array, only when a >= 0 >= b. Time and memory
// proportional to max(a, 0) + abs(b) on every input with a != b.
#include <string>
#include <vector>

#include "checked_io.hpp"
#include "cyclic.hpp"
#include "skeleton.hpp"

void solve() {
    const long long a = read<long long>({"a"}), b = read<long long>({"b"});
    const int t = read<int>({"t"});
    if (a == b) {
        std::cout << 1 << '\n';
        if (t == 1) std::cout << a << '\n';
        return;
    }
    const unsigned long long ones = a > 0 ? static_cast<unsigned long long>(a) : 0;
    const unsigned long long minus_ones =
        b < 0 ? 0 - static_cast<unsigned long long>(b) : static_cast<unsigned long long>(b);
    // Each half is checked on its own first, so the sum of pair counts cannot wrap.
    const unsigned long long pair_limit = held_element_limit / 2;
    if (ones >= pair_limit || minus_ones >= pair_limit || ones + minus_ones >= pair_limit)
        refuse("cannot hold the array: 2 max(a, 0) + 2 abs(b) elements reach 2^32");
    // Asked for first: the sanitizer build's operator new aborts where it cannot have it.
    const unsigned long long elements = 2 * (ones + minus_ones);
    need_memory(elements, sizeof(long long), "an array of " + std::to_string(elements) + " elements");
    std::vector<long long> arr;
    // The block just checked, taken at once: growing into it would need more on the way.
    arr.reserve(elements);
    for (unsigned long long i = 0; i < ones; ++i) {
        arr.push_back(1);
        arr.push_back(0);
    }
    for (unsigned long long i = 0; i < minus_ones; ++i) {
        arr.push_back(-1);
        arr.push_back(0);
    }
    const int count = static_cast<int>(arr.size());
    std::cout << count << '\n';
    if (t == 1 && count > 0) write_elements(arr);
}
