/*
 * Builds range-gap tests: "n q", a permutation of 1..n, then one "l r" line per query.
 * random_queries picks one of three kinds for each query. random_range_gap_test pairs a
 * permutation with queries whose short ranges are at most 12 long.
 */
#include "range_gap.hpp"

#include <algorithm>
#include <stdexcept>

#include "registry.hpp"

std::string range_gap_input(const std::vector<int>& values, const std::vector<RangeGapQuery>& queries) {
    std::string text = std::to_string(values.size()) + " " + std::to_string(queries.size()) + "\n";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ' ';
        text += std::to_string(values[i]);
    }
    text += '\n';
    for (const auto& [l, r] : queries) text += std::to_string(l) + " " + std::to_string(r) + "\n";
    return text;
}

std::vector<RangeGapQuery> random_queries(Rng& rng, int n, int q, int short_limit, bool allow_single) {
    std::vector<RangeGapQuery> queries;
    queries.reserve(static_cast<std::size_t>(q));
    for (int i = 0; i < q; ++i) {
        if (allow_single && rng.chance(1, 8)) {
            const int l = rng.between_int(1, n);
            queries.emplace_back(l, l);
        } else if (rng.chance(1, 2)) {
            // The length stays within 2..n, so n must be at least 2; with n = 5 it lies in 2..5,
            // and 5 forces l = 1.
            const int length = rng.between_int(2, std::min(n, std::max(2, short_limit)));
            // The highest l still fits the range inside n.
            const int l = rng.between_int(1, n - length + 1);
            queries.emplace_back(l, l + length - 1);
        } else {
            // r is drawn from n - 1 values and moved past l, so it never equals l: with l = 2 and
            // r = 2, r becomes 3.
            int l = rng.between_int(1, n), r = rng.between_int(1, n - 1);
            if (r >= l) ++r;
            queries.emplace_back(std::min(l, r), std::max(l, r));
        }
    }
    return queries;
}

std::string random_range_gap_test(Rng& rng, int n, int q, bool allow_single) {
    const std::vector<int> values = rng.permutation(n);
    return range_gap_input(values, random_queries(rng, n, q, 12, allow_single));
}

namespace {
std::string make_range_gap(const std::vector<std::string>& args) {
    if (args.size() != 3) throw std::invalid_argument("expected N Q SEED");
    const long long n = maker_number(args[0]), q = maker_number(args[1]), seed = maker_number(args[2]);
    // n >= 2 because short and uniform queries both need two distinct positions.
    if (n < 2 || n > 100000000 || q < 0 || q > 100000000) throw std::invalid_argument("need 2 <= N, 0 <= Q");
    Rng rng(static_cast<std::uint64_t>(seed));
    return random_range_gap_test(rng, static_cast<int>(n), static_cast<int>(q));
}
}  // namespace

REGISTER_MAKER(range_gap, "range_gap", "N Q SEED  (random permutation, random queries)", make_range_gap);
