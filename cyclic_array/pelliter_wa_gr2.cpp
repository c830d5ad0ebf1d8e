// Cyclic ±1 array, wrong on purpose: builds the array from a pairs 1 0 and abs(b) pairs
// -1 0, before writing anything and whatever t is. Its element count 2 max(a, 0) + 2 abs(b)
// is the contract's length, with a valid array, only when a >= 0 >= b. Time and memory
// proportional to max(a, 0) + abs(b) on every input with a != b.
#include <new>
#include <vector>

#include "cyclic.hpp"
#include "skeleton.hpp"

void solve() {
    long long a = 0, b = 0;
    int t = 0;
    std::cin >> a >> b >> t;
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
        give_up("pelliter_wa_gr2", "cannot hold the array: 2 max(a, 0) + 2 abs(b) elements reach 2^32");
    std::vector<long long> arr;
    try {
        for (unsigned long long i = 0; i < ones; ++i) {
            arr.push_back(1);
            arr.push_back(0);
        }
        for (unsigned long long i = 0; i < minus_ones; ++i) {
            arr.push_back(-1);
            arr.push_back(0);
        }
    } catch (const std::bad_alloc&) {
        give_up("pelliter_wa_gr2", "not enough memory for an array of " +
                                       std::to_string(2 * (ones + minus_ones)) + " elements");
    }
    const int count = static_cast<int>(arr.size());
    std::cout << count << '\n';
    if (t == 1 && count > 0) write_elements(arr);
}
