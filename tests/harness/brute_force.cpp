/*
 * Reference answers for the stress runs. Each function parses a whole test from a string and
 * returns the exact expected standard output. The first two try every pair or every split
 * outright, while string_mapping_answer makes a single scan over the first n positions. Input
 * outside the stated bounds throws std::invalid_argument instead of giving an answer.
 */
#include "brute_force.hpp"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

// For each query this gives the smallest |a[i] - a[j]| over all pairs inside the 1-based range [l,
// r]. With a = 5 1 4 and the query "1 3", the pairs give 4, 1 and 3, so the line printed is "1".
std::string range_gap_brute_force(const std::string& input) {
    std::istringstream in(input);
    int n = 0, q = 0;
    in >> n >> q;
    std::vector<int> a(static_cast<std::size_t>(n));
    for (int& x : a) in >> x;
    std::string out;
    for (int k = 0; k < q; ++k) {
        int l = 0, r = 0;
        in >> l >> r;
        // With l = r there is no pair, and best would stay INT_MAX.
        if (l < 1 || r > n || l >= r) throw std::invalid_argument("query outside 1 <= l < r <= n");
        int best = INT_MAX;
        for (int i = l - 1; i < r; ++i)
            for (int j = i + 1; j < r; ++j)
                best = std::min(best, std::abs(a[static_cast<std::size_t>(i)] - a[static_cast<std::size_t>(j)]));
        out += std::to_string(best) + "\n";
    }
    return out;
}

std::string groups_brute_force(const std::string& input) {
    std::istringstream in(input);
    int n = 0;
    in >> n;
    if (n < 1 || n > 10) throw std::invalid_argument("brute force needs 1 <= n <= 10");
    std::vector<int> requirements(static_cast<std::size_t>(n));
    for (int& value : requirements) in >> value;

    // best[g]: most satisfied people over the splits into exactly g groups. Person p joins
    // one of the groups opened so far or opens the next, so each split is made once.
    std::vector<int> best(static_cast<std::size_t>(n) + 1, -1), group_of(static_cast<std::size_t>(n));
    // Enumerates the splits in restricted-growth form: each person joins an open group or opens
    // group number `groups`, and person 0 always opens group 0. For n = 3 that yields the 5 splits
    // once each. At person == n it counts the people whose requirement is at most their group's
    // size.
    std::function<void(int, int)> place = [&](int person, int groups) {
        if (person == n) {
            std::vector<int> size(static_cast<std::size_t>(groups), 0);
            for (int g : group_of) ++size[static_cast<std::size_t>(g)];
            int satisfied = 0;
            for (int p = 0; p < n; ++p)
                if (requirements[static_cast<std::size_t>(p)] <=
                    size[static_cast<std::size_t>(group_of[static_cast<std::size_t>(p)])])
                    ++satisfied;
            best[static_cast<std::size_t>(groups)] = std::max(best[static_cast<std::size_t>(groups)], satisfied);
            return;
        }
        for (int g = 0; g <= groups; ++g) {
            group_of[static_cast<std::size_t>(person)] = g;
            place(person + 1, std::max(groups, g + 1));
        }
    };
    place(0, 0);

    int q = 0;
    in >> q;
    std::string out;
    for (int i = 0; i < q; ++i) {
        int k = 0;
        in >> k;
        if (k < 1 || k > n) throw std::invalid_argument("query outside 1 <= k <= n");
        // Every k from 1 to n has some split into exactly k groups, so best[k] is no longer -1
        // here.
        out += std::to_string(best[static_cast<std::size_t>(k)]) + "\n";
    }
    return out;
}

// Only the first n positions are compared, and equal letters are skipped. With s = "aab", t =
// "bbb" and n = 3, the result is YES with the single pair (a, b). With t = "bcb", the scan stops
// with NO at position 1, where 'a' would need both 'b' and 'c'.
std::string string_mapping_answer(const std::string& input, PairOrder order) {
    std::istringstream in(input);
    long long n = 0;
    std::string s, t;
    in >> n >> s >> t;
    if (n < 0 || static_cast<std::size_t>(n) > s.size() || static_cast<std::size_t>(n) > t.size())
        throw std::invalid_argument("string mapping test needs 0 <= n <= |s|, |t|");
    // Every (letter of s, letter of t) met, in order of first meeting.
    std::vector<std::pair<char, char>> met;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        if (s[i] == t[i]) continue;
        bool known = false;
        for (const auto& [from, to] : met) {
            if (from != s[i]) continue;
            if (to != t[i]) return "NO\n";
            known = true;
        }
        if (!known) met.emplace_back(s[i], t[i]);
    }
    // Each s letter appears at most once in met, so this sort orders by the s letter alone.
    if (order == PairOrder::by_letter) std::sort(met.begin(), met.end());
    std::string out = "YES\n" + std::to_string(met.size()) + "\n";
    for (const auto& [from, to] : met) out += std::string{from, ' ', to, '\n'};
    return out;
}
