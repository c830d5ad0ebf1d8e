// What the promotion-cost programs share: two's-complement wrap-around without signed
// overflow.
#pragma once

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
