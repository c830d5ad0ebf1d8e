/*
 * Builds groups tests: n requirements, then q and one group count per line. Both
 * random_groups_test and the maker draw requirements through random_requirements. They differ in
 * the queries: random_groups_test lists every k from 1 to n once, shuffled, before q extra draws,
 * while the maker draws only q.
 */
#include "groups.hpp"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "registry.hpp"

std::string groups_input(const std::vector<int>& requirements, const std::vector<int>& queries) {
    std::string text = std::to_string(requirements.size()) + "\n";
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        if (i > 0) text += ' ';
        text += std::to_string(requirements[i]);
    }
    // In two steps: g++ 12 at -O3 warns falsely (-Wrestrict) on "\n" + std::string&&.
    text += '\n';
    text += std::to_string(queries.size()) + "\n";
    for (int k : queries) text += std::to_string(k) + "\n";
    return text;
}

std::vector<int> random_requirements(Rng& rng, int n) {
    // Either spread over 1..spread, or packed on two neighbouring values, where many
    // people compete for the same group sizes.
    const bool packed = rng.chance(1, 3);
    // Packed draws use low and low + 1; for n = 1 that is 1 and 2.
    const int low = packed ? rng.between_int(1, std::max(1, n / 2)) : 1;
    // A spread draw lets the high end reach n + 1, one above any group count.
    const int high = packed ? low + 1 : rng.between_int(1, n + 1);
    std::vector<int> requirements(static_cast<std::size_t>(n));
    for (int& value : requirements)
        value = rng.chance(1, 12) ? rng.between_int(n + 1, INT_MAX) : rng.between_int(low, high);
    return requirements;
}

std::string random_groups_test(Rng& rng, int n, int q) {
    const std::vector<int> requirements = random_requirements(rng, n);
    std::vector<int> queries;
    for (int k = 1; k <= n; ++k) queries.push_back(k);
    rng.shuffle(queries);
    // The count line therefore says n + q.
    for (int i = 0; i < q; ++i) queries.push_back(rng.between_int(1, n));
    return groups_input(requirements, queries);
}

namespace {
std::string make_groups(const std::vector<std::string>& args) {
    if (args.size() != 3) throw std::invalid_argument("expected N Q SEED");
    const long long n = maker_number(args[0]), q = maker_number(args[1]), seed = maker_number(args[2]);
    // Both values are checked before the casts to int.
    if (n < 1 || n > 100000000 || q < 0 || q > 100000000) throw std::invalid_argument("need 1 <= N, 0 <= Q");
    Rng rng(static_cast<std::uint64_t>(seed));
    const std::vector<int> requirements = random_requirements(rng, static_cast<int>(n));
    std::vector<int> queries(static_cast<std::size_t>(q));
    for (int& k : queries) k = rng.between_int(1, static_cast<int>(n));
    return groups_input(requirements, queries);
}
}  // namespace

REGISTER_MAKER(groups, "groups", "N Q SEED  (random requirements, q group counts from 1 to N)", make_groups);
