// What the cyclic-array programs share: the array line and the orderly stop when an
// array cannot be held.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

// An array of this many elements or more is never held.
inline constexpr unsigned long long held_element_limit = 1ULL << 32;

// The elements on one line: a space after every element but the last, a newline after it.
template <class Element>
void write_elements(const std::vector<Element>& elements) {
    const std::size_t m = elements.size();
    for (std::size_t i = 0; i < m; ++i) std::cout << elements[i] << " \n"[i == m - 1];
}

// Ends the run with status 1 and a message on standard error. Whatever is already on
// standard output (a length line) is written out first, so it comes before the message.
[[noreturn]] inline void give_up(const char* program, const std::string& why) {
    std::cout.flush();
    std::cerr << program << ": " << why << '\n';
    std::exit(1);
}
