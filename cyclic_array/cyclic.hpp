// What the cyclic-array programs share: the bound on the arrays they hold and the array
// line.
#pragma once

#include <cstddef>
#include <iostream>
#include <vector>

// An array of this many elements or more is never held.
inline constexpr unsigned long long held_element_limit = 1ULL << 32;

// The elements on one line: a space after every element but the last, a newline after it.
template <class Element>
void write_elements(const std::vector<Element>& elements) {
    const std::size_t m = elements.size();
    for (std::size_t i = 0; i < m; ++i) std::cout << elements[i] << " \n"[i == m - 1];
}
