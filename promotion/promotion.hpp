// Helpers the promotion-cost programs share: two's-complement wrap-around without
// signed overflow, and the refusal of input they cannot answer.
#pragma once

#include <cstdlib>
#include <iostream>
#include <type_traits>

// Computed in the unsigned type of the same width, where overflow is defined, and
// converted back: the low bits are those of the signed result.
template <class T>
T wrap_add(T x, T y) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(x) + static_cast<U>(y));
}

template <class T>
T wrap_sub(T x, T y) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(x) - static_cast<U>(y));
}

template <class T>
T wrap_mul(T x, T y) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(x) * static_cast<U>(y));
}

// Nothing has been written to standard output when a program refuses.
[[noreturn]] inline void refuse(const char* program, const char* reason) {
    std::cerr << program << ": " << reason << '\n';
    std::exit(1);
}
