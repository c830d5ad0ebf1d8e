// Deterministic random source for test makers: std::mt19937_64 with its own range
// mapping, so the same seed gives the same tests with every compiler and library.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

class Rng {
public:
    explicit Rng(std::uint64_t seed) : engine_(seed) {}

    std::uint64_t next() { return engine_(); }

    // Uniform in [lo, hi] (lo <= hi), exact by rejection.
    std::int64_t between(std::int64_t lo, std::int64_t hi) {
        const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
        std::uint64_t r = next();
        if (span != 0) {                                           // span 0: the whole 64-bit range
            const std::uint64_t reject_below = (0 - span) % span;  // 2^64 mod span
            while (r < reject_below) r = next();
            r %= span;
        }
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + r);
    }

    int between_int(int lo, int hi) { return static_cast<int>(between(lo, hi)); }

    // True with chance numerator / denominator.
    bool chance(std::uint64_t numerator, std::uint64_t denominator) {
        return static_cast<std::uint64_t>(between(0, static_cast<std::int64_t>(denominator) - 1)) < numerator;
    }

    template <class T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(between(0, static_cast<std::int64_t>(i) - 1));
            std::swap(items[i - 1], items[j]);
        }
    }

    // 1..n in random order.
    std::vector<int> permutation(int n) {
        std::vector<int> values(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) values[static_cast<std::size_t>(i)] = i + 1;
        shuffle(values);
        return values;
    }

private:
    std::mt19937_64 engine_;
};
