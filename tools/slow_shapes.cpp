// Tests shaped to make each slow program as slow as it gets next to the correct programs
// of its problem, for the separation benchmark (bench/separation.sh).
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "equal_mex.hpp"
#include "range_gap.hpp"
#include "registry.hpp"
#include "rng.hpp"
#include "string_mapping.hpp"

namespace {

int count_argument(const std::string& text, long long lowest, const char* what) {
    const long long value = maker_number(text);
    if (value < lowest || value > 100000000) throw std::invalid_argument(std::string(what) + " out of range");
    return static_cast<int>(value);
}

Rng seeded(const std::string& text) { return Rng(static_cast<std::uint64_t>(maker_number(text))); }

// Every query is the whole array: korrin_n2log sorts all n values q times.
std::string make_whole(const std::vector<std::string>& args) {
    if (args.size() != 3) throw std::invalid_argument("expected N Q SEED");
    const int n = count_argument(args[0], 2, "N"), q = count_argument(args[1], 0, "Q");
    Rng rng = seeded(args[2]);
    return range_gap_input(rng.permutation(n), std::vector<RangeGapQuery>(static_cast<std::size_t>(q), {1, n}));
}

// All queries start in the first BLOCK positions, at its first or its last position in
// turn, with right ends rising from just past it to n: Mo's order by left-end block then
// right end keeps them so (up to ties), and the left end crosses the block every query.
std::string make_zigzag(const std::vector<std::string>& args) {
    if (args.size() != 4) throw std::invalid_argument("expected N Q BLOCK SEED");
    const int n = count_argument(args[0], 3, "N"), q = count_argument(args[1], 0, "Q");
    const int block = count_argument(args[2], 1, "BLOCK");
    if (block >= n) throw std::invalid_argument("need BLOCK < N");
    Rng rng = seeded(args[3]);
    std::vector<RangeGapQuery> queries;
    for (int t = 0; t < q; ++t) {
        const int l = t % 2 == 0 ? 1 : block;
        const long long span = n - block;  // right ends block + 1 .. n
        const int r = block + 1 + static_cast<int>(q > 1 ? span * t / q : 0);
        queries.emplace_back(l, r);
    }
    return range_gap_input(rng.permutation(n), queries);
}

// Both ends uniform: long ranges far apart, which a moving window pays for in full.
std::string make_uniform(const std::vector<std::string>& args) {
    if (args.size() != 3) throw std::invalid_argument("expected N Q SEED");
    const int n = count_argument(args[0], 2, "N"), q = count_argument(args[1], 0, "Q");
    Rng rng = seeded(args[2]);
    const std::vector<int> values = rng.permutation(n);
    std::vector<RangeGapQuery> queries;
    for (int i = 0; i < q; ++i) {
        int l = rng.between_int(1, n), r = rng.between_int(1, n - 1);
        if (r >= l) ++r;
        queries.emplace_back(std::min(l, r), std::max(l, r));
    }
    return range_gap_input(values, queries);
}

// Q different ranges, the longest first: every range of LONGEST positions, then of
// LONGEST - 1, and so on, in random order. delmot_tl sorts each range of at most 301
// positions on its own and remembers only repeats.
std::string make_short(const std::vector<std::string>& args) {
    if (args.size() != 4) throw std::invalid_argument("expected N Q LONGEST SEED");
    const int n = count_argument(args[0], 2, "N"), q = count_argument(args[1], 0, "Q");
    const int longest = count_argument(args[2], 2, "LONGEST");
    if (longest > n) throw std::invalid_argument("need LONGEST <= N");
    Rng rng = seeded(args[3]);
    const std::vector<int> values = rng.permutation(n);
    std::vector<RangeGapQuery> queries;
    for (int length = longest; length >= 2 && static_cast<int>(queries.size()) < q; --length)
        for (int l = 1; l + length - 1 <= n && static_cast<int>(queries.size()) < q; ++l)
            queries.emplace_back(l, l + length - 1);
    if (static_cast<int>(queries.size()) < q) throw std::invalid_argument("fewer than Q different ranges");
    rng.shuffle(queries);
    return range_gap_input(values, queries);
}

// s over a and b at random, t the same word with a and b swapped: the answer is YES and
// every position differs, so pairscan's first pass compares every pair of positions.
std::string make_swap(const std::vector<std::string>& args) {
    if (args.size() != 2) throw std::invalid_argument("expected N SEED");
    const int n = count_argument(args[0], 1, "N");
    Rng rng = seeded(args[1]);
    std::string s, t;
    for (int i = 0; i < n; ++i) {
        const bool a = rng.chance(1, 2);
        s += a ? 'a' : 'b';
        t += a ? 'b' : 'a';
    }
    return string_mapping_input(s, t);
}

// p = q with 1 in the middle and the values growing outward, right and left in turn: the
// MEX of a range through the middle is about its length, so a MEX found bit by bit from 1
// walks the whole range.
std::string make_outward(const std::vector<std::string>& args) {
    if (args.size() != 1) throw std::invalid_argument("expected N");
    const int n = count_argument(args[0], 1, "N");
    std::vector<int> p(static_cast<std::size_t>(n));
    int value = 1, left = n / 2, right = n / 2 + 1;
    p[static_cast<std::size_t>(left--)] = value++;
    while (left >= 0 || right < n) {
        if (right < n) p[static_cast<std::size_t>(right++)] = value++;
        if (left >= 0) p[static_cast<std::size_t>(left--)] = value++;
    }
    return equal_mex_input(p, p);
}

}  // namespace

REGISTER_MAKER(range_gap_whole, "range_gap_whole", "N Q SEED  (random permutation, every query 1 N)", make_whole);
REGISTER_MAKER(range_gap_zigzag, "range_gap_zigzag",
               "N Q BLOCK SEED  (left ends 1 and BLOCK in turn, right ends rising from BLOCK + 1 to N)", make_zigzag);
REGISTER_MAKER(range_gap_uniform, "range_gap_uniform", "N Q SEED  (random permutation, both ends uniform)",
               make_uniform);
REGISTER_MAKER(range_gap_short, "range_gap_short",
               "N Q LONGEST SEED  (Q different ranges of at most LONGEST positions, the longest first)", make_short);
REGISTER_MAKER(string_mapping_swap, "string_mapping_swap", "N SEED  (s over a and b, t with a and b swapped)",
               make_swap);
REGISTER_MAKER(equal_mex_outward, "equal_mex_outward", "N  (p = q, 1 in the middle, growing outward in turn)",
               make_outward);
