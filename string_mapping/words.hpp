// The two words of a string-mapping test, read through the checked layer.
#pragma once

#include <iostream>
#include <string>

#include "checked_io.hpp"

// s or t of a test of n letters. A test with n >= 1 must have the word; with n <= 0
// the word holds no letters, so the test may end before it and it reads as empty.
inline std::string read_letters(const Item& item, long long n) {
    if (n <= 0) {
        std::cin >> std::ws;
        if (std::cin.eof() && !checked_io::input_failed()) return {};
    }
    return read_word(item);
}
