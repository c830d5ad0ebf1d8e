// Set of small non-negative integers, 31 to a 32-bit word, with nearest-member searches
// below and above a value that skip words lying farther away than a bound: O(1 + limit / 31).
#pragma once

#include <bit>
#include <vector>

class Bitset {
public:
    // What predecessor and successor give when they find no member (−FAR below, FAR above).
    static constexpr int FAR = 1100000;

    // Room for the values 0 .. n - 1.
    explicit Bitset(int n) : words((n + 30) / 31) {}

    void clear() {
        for (int& word : words) word = 0;
    }

    void toggle(int x) { words[x / 31] ^= 1 << (x % 31); }

    // The largest member below x; words whose members lie limit or more below x are not
    // looked at. −FAR when none is found.
    int predecessor(int x, int limit) const {
        const int w = x / 31, b = x % 31;
        if (b > 0) {
            const unsigned below = static_cast<unsigned>(words[w]) & ((1u << b) - 1);
            if (below != 0) return 31 * w + highest(below);
        }
        for (int k = 0; w - 1 - k >= 0 && b + 31 * k < limit; ++k) {
            const unsigned word = static_cast<unsigned>(words[w - 1 - k]);
            if (word != 0) return 31 * (w - 1 - k) + highest(word);
        }
        return -FAR;
    }

    // The smallest member at x or above; words whose members lie limit or more above x are
    // not looked at. FAR when none is found.
    int successor(int x, int limit) const {
        const int w = x / 31, b = x % 31;
        const unsigned here = static_cast<unsigned>(words[w]) >> b;
        if (here != 0) return x + std::countr_zero(here);
        const int size = static_cast<int>(words.size());
        for (int k = 0; w + 1 + k < size && (30 - b) + 31 * k < limit; ++k) {
            const unsigned word = static_cast<unsigned>(words[w + 1 + k]);
            if (word != 0) return 31 * (w + 1 + k) + std::countr_zero(word);
        }
        return FAR;
    }

private:
    static int highest(unsigned word) { return std::bit_width(word) - 1; }

    std::vector<int> words;
};
