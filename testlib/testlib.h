// A minimal stand-in for the testlib test-preparation kit: generator registration and
// the kit's global random source, nothing else. Generators include it as they would
// include the kit ("testlib.h") and use only registerGen and rnd.next.
//
// Reproducibility is the point: the seed is a hash of the command-line arguments that
// is defined here byte by byte (FNV-1a, 64 bits), the stream is splitmix64 and a range
// is mapped by rejection, so the same command line gives the same draws with every
// compiler and standard library.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

class random_t {
public:
    // Restarts the stream from a seed.
    void seed(std::uint64_t value) { state_ = value; }

    // The next 64 bits of the stream (splitmix64).
    std::uint64_t next_bits() {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform integer in the closed range [from, to]; one or more steps of the stream.
    int next(int from, int to) {
        if (from > to) {
            std::fprintf(stderr, "testlib: rnd.next(%d, %d): empty range\n", from, to);
            std::exit(3);
        }
        // At most 2^32 values, so the span is exact in 64 bits.
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(to) - from) + 1;
        // Draws below 2^64 mod span would make the low values more likely.
        const std::uint64_t reject_below = (0 - span) % span;
        std::uint64_t draw = next_bits();
        while (draw < reject_below) draw = next_bits();
        return static_cast<int>(static_cast<std::int64_t>(from) + static_cast<std::int64_t>(draw % span));
    }

private:
    std::uint64_t state_ = 0;
};

inline random_t rnd;

// FNV-1a over every argument after the program name, each followed by a zero byte, so
// that ("1", "2") and ("12") hash differently and the program's path plays no part.
inline std::uint64_t argument_hash(int argc, char* argv[]) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    const auto mix = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 0x100000001B3ULL;
    };
    for (int i = 1; i < argc; ++i) {
        for (const char* c = argv[i]; *c != '\0'; ++c) mix(static_cast<unsigned char>(*c));
        mix(0);
    }
    return hash;
}

// Registers the program as a generator and seeds rnd from its command line. Only
// random generator version 1 exists here.
inline void registerGen(int argc, char* argv[], int randomGeneratorVersion) {
    if (randomGeneratorVersion != 1) {
        std::fprintf(stderr, "testlib: random generator version %d is not supported (only 1)\n",
                     randomGeneratorVersion);
        std::exit(3);
    }
    rnd.seed(argument_hash(argc, argv));
}
