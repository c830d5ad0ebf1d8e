// Range minimum gap by value blocks of 550. Per block, its values in position order are
// its entries, and a query's range meets them in one run of consecutive entries. For
// every run start some query uses, a bit set gives the smallest gap of every run from
// it; each query then takes the gap inside its run and the gap from the largest value
// of the earlier blocks, carried from block to block.
// O((N / 550) (1100000 + 550^2 + q)) time, N being n padded to a multiple of 550.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <numeric>
#include <utility>
#include <vector>

#include "bitset.hpp"
#include "checked_io.hpp"
#include "skeleton.hpp"

constexpr int BLOCK = 550;
constexpr int NO_LAST = 228;
// Positions the walks of Left and Right cover; also the most values and queries.
constexpr int CAPACITY = 1100000;

int n, q;
std::pair<int, int> posts[CAPACITY];
int last[CAPACITY];
int answers_for_posts[CAPACITY];
std::int16_t Left[CAPACITY];
std::int16_t Right[CAPACITY];
std::int16_t Min[BLOCK * BLOCK];
std::int16_t Max[BLOCK * BLOCK];
int answer[BLOCK * BLOCK];
Bitset kek(BLOCK);

bool cmp(std::pair<int, int> x, std::pair<int, int> y) {
    if (x.first / BLOCK != y.first / BLOCK) return x.first < y.first;
    return x.second < y.second;
}

namespace {

}  // namespace

void solve() {
    n = read<int>({"n"});
    q = read<int>({"q"});
    if (n < 0 || n > CAPACITY) refuse("n must be from 0 to 1100000");
    if (q < 0 || q > CAPACITY) refuse("q must be from 0 to 1100000");
    const int n0 = n;
    std::vector<int> a;
    a.reserve(static_cast<std::size_t>(n) + BLOCK);
    {
        // A value out of range or repeated would leave a block holding values of another
        // block, whose block-relative values fall outside kek.
        std::vector<char> seen(static_cast<std::size_t>(n0) + 1);
        for (int i = 0; i < n0; ++i) {
            const int value = read<int>({"value", i + 1, n0});
            if (value < 1 || value > n0 || seen[value]) refuse("the values must be a permutation of 1..n");
            seen[value] = 1;
            a.push_back(value);
        }
    }
    while (n % BLOCK != 0) {
        a.push_back(n + 1);
        ++n;
    }
    for (int i = 0; i < q; ++i) {
        const Item query{"query", i + 1, q};
        const int l = read<int>(query), r = read<int>(query);
        if (l < 1 || l > n0 || r < 1 || r > n0) refuse("every query end must lie in 1..n");
        posts[i] = {l - 1, r - 1};
    }
    for (int i = 0; i < q; ++i) {
        last[i] = NO_LAST;
        answers_for_posts[i] = n;
    }

    std::vector<std::pair<int, int>> sorted(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) sorted[j] = {a[j] - 1, j};
    std::sort(sorted.begin(), sorted.end(), cmp);

    // The queries whose answer is still above 1, in increasing index.
    std::vector<int> open(static_cast<std::size_t>(q));
    std::iota(open.begin(), open.end(), 0);
    int open_count = q;

    std::vector<std::pair<int, int>> entries(BLOCK);
    std::vector<char> needed(BLOCK);
    for (int off = 0; off < n; off += BLOCK) {
        for (int k = 0; k < BLOCK; ++k) entries[k] = {sorted[off + k].first - off, sorted[off + k].second};

        for (int p = 0, c = 0; p < CAPACITY; ++p) {
            Left[p] = static_cast<std::int16_t>(c);
            if (c <= BLOCK - 1 && entries[c].second == p) ++c;
        }
        for (int p = CAPACITY - 1, c = BLOCK - 1; p >= 0; --p) {
            Right[p] = static_cast<std::int16_t>(c);
            if (c >= 0 && entries[c].second == p) --c;
        }

        std::fill(needed.begin(), needed.end(), 0);
        for (int i = 0; i < q; ++i) {
            const int s = Left[posts[i].first];
            if (s < BLOCK) needed[s] = 1;
        }

        for (int s = 0; s < BLOCK; ++s) {
            if (!needed[s]) continue;
            kek.clear();
            int best = BLOCK;
            for (int e = s; e < BLOCK; ++e) {
                const int x = entries[e].first;
                const int p = kek.predecessor(x, best);
                const int best1 = std::min(best, x - p);
                const int t = kek.successor(x, best1);
                best = std::min(best1, t - x);
                kek.toggle(x);
                answer[s * BLOCK + e] = best;
            }
        }

        for (int s = 0; s < BLOCK; ++s) {
            int high = 0, low = n;
            for (int e = s; e < BLOCK; ++e) {
                high = std::max(high, entries[e].first);
                low = std::min(low, entries[e].first);
                Max[s * BLOCK + e] = static_cast<std::int16_t>(high);
                Min[s * BLOCK + e] = static_cast<std::int16_t>(low);
            }
        }

        // Only the queries still above 1, in input order: testing each query's answer in
        // the loop would be a branch taken at random, far dearer than the work it skips.
        int kept = 0;
        for (int k = 0; k < open_count; ++k) {
            const int i = open[k];
            const int D = Left[posts[i].first], E = Right[posts[i].second], F = last[i];
            if (D <= E) {
                if (F != NO_LAST) answers_for_posts[i] = std::min(answers_for_posts[i], Min[D * BLOCK + E] - F);
                last[i] = Max[D * BLOCK + E] - BLOCK;
                if (D < E) answers_for_posts[i] = std::min(answers_for_posts[i], answer[D * BLOCK + E]);
            } else if (F != NO_LAST) {
                last[i] = F - BLOCK;
            }
            open[kept] = i;
            kept += answers_for_posts[i] > 1;
        }
        open_count = kept;
    }

    for (int i = 0; i < q; ++i) std::cout << answers_for_posts[i] << '\n';
}
