// The closed-form construction: the length 2(a - b) (1 when a = b) and, when t != 0,
// the array b, b + 1, ..., a, a - 1, ..., b + 1. Element is the type the array is held
// and written in; each value is stored as its low bits in that type.
#pragma once

#include <string>
#include <vector>

#include "checked_io.hpp"
#include "cyclic.hpp"

template <class Element>
void closed_form_solve() {
    const long long a = read<long long>({"a"}), b = read<long long>({"b"});
    const int t = read<int>({"t"});
    // Unsigned, so that input beyond the contract wraps as 64-bit two's complement.
    const unsigned long long difference = static_cast<unsigned long long>(a) - static_cast<unsigned long long>(b);
    if (a == b) {
        std::cout << 1LL << '\n';
    } else {
        std::cout << static_cast<long long>(2 * difference) << '\n';
    }
    if (t == 0) return;

    // The refusals below come after the length line, which stays written.
    if (a < b) refuse("no array for a < b");
    // Below this the length 2(a - b) is exact and under 2^32 elements.
    if (difference >= held_element_limit / 2)
        refuse("cannot hold the array: a - b = " + std::to_string(difference) +
               ", and an array of 2^32 elements or more is not held");
    const std::size_t d = static_cast<std::size_t>(difference);
    const std::size_t m = a == b ? 1 : 2 * d;
    // Asked for first: the sanitizer build's operator new aborts where it cannot have it.
    need_memory(m, sizeof(Element), "an array of " + std::to_string(m) + " elements");
    std::vector<Element> arr(m);
    const auto low = static_cast<unsigned long long>(b), high = static_cast<unsigned long long>(a);
    for (std::size_t i = 0; i <= d; ++i) arr[i] = static_cast<Element>(low + i);      // b .. a
    for (std::size_t j = 1; j < d; ++j) arr[d + j] = static_cast<Element>(high - j);  // a - 1 .. b + 1
    write_elements(arr);
}
