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

    // Queries are visited by left end in bands of BAND positions, then by right end, so
    // that consecutive visits read Left, Right and the square tables close together. For
    // the blocks, posts, last and answers_for_posts hold query order[k] at index k; the
    // answers go back to input order at the end.
    constexpr int BAND = 4096;
    std::vector<int> order(static_cast<std::size_t>(q));
    {
        std::vector<int> by_right(static_cast<std::size_t>(q));
        std::vector<int> start(static_cast<std::size_t>(n) + 1);
        for (int i = 0; i < q; ++i) ++start[posts[i].second + 1];
        for (int p = 0; p < n; ++p) start[p + 1] += start[p];
        for (int i = 0; i < q; ++i) by_right[start[posts[i].second]++] = i;
        std::vector<int> band_start(static_cast<std::size_t>(n / BAND) + 2);
        for (int i = 0; i < q; ++i) ++band_start[posts[i].first / BAND + 1];
        for (std::size_t b = 1; b < band_start.size(); ++b) band_start[b] += band_start[b - 1];
        for (const int i : by_right) order[band_start[posts[i].first / BAND]++] = i;
    }
    // The left ends in increasing order, each once: queries that share one mark one row.
    std::vector<int> lefts;
    {
        std::vector<char> is_left(static_cast<std::size_t>(n));
        for (int i = 0; i < q; ++i) is_left[posts[i].first] = 1;
        for (int p = 0; p < n; ++p)
            if (is_left[p]) lefts.push_back(p);
    }
    {
        const std::vector<std::pair<int, int>> by_input(posts, posts + q);
        for (int k = 0; k < q; ++k) posts[k] = by_input[order[k]];
    }

    // The queries whose answer is still above 1, in visiting order.
    std::vector<int> open(static_cast<std::size_t>(q));
    std::iota(open.begin(), open.end(), 0);
    int open_count = q;

    // Sets the cells [from, to) of a table to value, eight to a step, which the compiler
    // turns into wide stores.
    const auto fill = []<class T>(T* from, T* to, int value) {
        const auto v = static_cast<T>(value);
        for (; to - from >= 8; from += 8)
            for (int j = 0; j < 8; ++j) from[j] = v;
        for (; from < to; ++from) *from = v;
    };

    std::vector<std::pair<int, int>> entries(BLOCK);
    std::vector<char> needed(BLOCK);
    for (int off = 0; off < n; off += BLOCK) {
        for (int k = 0; k < BLOCK; ++k) entries[k] = {sorted[off + k].first - off, sorted[off + k].second};

        // Both walks over all positions, as stretches of equal cells: Left is entry c from
        // just after entry c - 1 up to entry c itself, Right is entry c from entry c up to
        // just before entry c + 1.
        int from = 0;
        for (int c = 0; c < BLOCK; ++c) {
            fill(Left + from, Left + entries[c].second + 1, c);
            from = entries[c].second + 1;
        }
        fill(Left + from, Left + CAPACITY, BLOCK);
        int to = CAPACITY;
        for (int c = BLOCK - 1; c >= 0; --c) {
            fill(Right + entries[c].second, Right + to, c);
            to = entries[c].second;
        }
        fill(Right, Right + to, -1);

        std::fill(needed.begin(), needed.end(), 0);
        for (const int l : lefts) {
            const int s = Left[l];
            if (s < BLOCK) needed[s] = 1;
        }

        for (int s = 0; s < BLOCK; ++s) {
            if (!needed[s]) continue;
            kek.clear();
            int best = BLOCK;
            int e = s;
            for (; e < BLOCK && best > 1; ++e) {
                const int x = entries[e].first;
                const int p = kek.predecessor(x, best);
                const int best1 = std::min(best, x - p);
                const int t = kek.successor(x, best1);
                best = std::min(best1, t - x);
                kek.toggle(x);
                answer[s * BLOCK + e] = best;
            }
            // No two distinct values lie closer than 1: the rest of the row is 1.
            fill(answer + s * BLOCK + e, answer + (s + 1) * BLOCK, 1);
        }

        // Row s of Max and Min is row s + 1 with entry s folded in, eight cells to a step.
        for (int s = BLOCK - 1; s >= 0; --s) {
            const auto x = static_cast<std::int16_t>(entries[s].first);
            std::int16_t* high = Max + s * BLOCK;
            std::int16_t* low = Min + s * BLOCK;
            const std::int16_t* high_below = high + BLOCK;
            const std::int16_t* low_below = low + BLOCK;
            high[s] = low[s] = x;
            int e = s + 1;
            for (; BLOCK - e >= 8; e += 8)
                for (int j = 0; j < 8; ++j) {
                    high[e + j] = std::max(x, high_below[e + j]);
                    low[e + j] = std::min(x, low_below[e + j]);
                }
            for (; e < BLOCK; ++e) {
                high[e] = std::max(x, high_below[e]);
                low[e] = std::min(x, low_below[e]);
            }
        }

        // One query in this block; false once its answer is 1.
        const auto visit = [](int i) {
            const int D = Left[posts[i].first], E = Right[posts[i].second], F = last[i];
            if (D <= E) {
                int gap = answers_for_posts[i];
                if (F != NO_LAST) gap = std::min(gap, Min[D * BLOCK + E] - F);
                last[i] = Max[D * BLOCK + E] - BLOCK;
                if (D < E) gap = std::min(gap, answer[D * BLOCK + E]);
                answers_for_posts[i] = gap;
                return gap > 1;
            }
            // Without a branch: whether a query has met a value yet is a coin toss from
            // one query to the next.
            last[i] = F - (F != NO_LAST ? BLOCK : 0);
            return true;
        };
        // Only the queries still above 1: testing each query's answer in the loop would be
        // a branch taken at random, far dearer than the work it skips. Up to the first
        // query that reaches 1 the list stays as it is, so nothing is written back.
        int* const begin = open.data();
        int* const end = begin + open_count;
        int* k = begin;
        while (k != end && visit(*k)) ++k;
        int* kept = k;
        if (k != end)
            for (++k; k != end; ++k)
                if (visit(*k)) *kept++ = *k;
        open_count = static_cast<int>(kept - begin);
    }

    {
        std::vector<int> by_input(static_cast<std::size_t>(q));
        for (int k = 0; k < q; ++k) by_input[order[k]] = answers_for_posts[k];
        std::copy(by_input.begin(), by_input.end(), answers_for_posts);
    }
    for (int i = 0; i < q; ++i) std::cout << answers_for_posts[i] << '\n';
}
