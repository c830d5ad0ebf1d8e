// Range minimum gap, the window programs (korrin_mo, tavrek_mo) and the short/long
// split (delmot_tl): their examples, their own answers to l = r and their refusals as
// a case table; the Hilbert key and the Fenwick tree walk directly; stress runs against
// korrin_n2log around korrin_mo's block size and delmot_tl's split length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brute_force.hpp"
#include "cases.hpp"
#include "fenwick_tree.hpp"
#include "hilbert_order.hpp"
#include "range_gap.hpp"
#include "range_gap_examples.hpp"
#include "rng.hpp"
#include "stress.hpp"

namespace {

const std::vector<std::string> mo_programs = {"korrin_mo", "tavrek_mo", "delmot_tl"};

// The odd values 1, 3, .., 2h - 1, then the even ones 2, .., 2h.
std::vector<int> odd_then_even(int h) { return strided(2 * h, 2); }

// 1 and n side by side, then 2 .. n - 1: the pair at positions 1, 2 has the gap n - 1.
std::vector<int> widest_pair_first(int n) { return front_then_ascending(n, {1, n}); }

// n = 302 m values; position 302 b + j holds j m + b + 1. A range of 302 positions
// starting at a multiple of 302 answers m, one starting elsewhere m - 1, and a longer
// range 1: the long answers a sweep of bounded gaps must still reach.
std::vector<int> interleaved_blocks(int m) { return strided(302 * m, m); }

const std::vector<Case>& mo_cases() {
    static const std::vector<Case> table = [] {
        std::vector<Case> t;
        add_answer_rows(
            t, mo_programs,
            {
                {"five_other_values", "5 3\n3 1 5 2 4\n1 5\n2 3\n3 5\n", {"1", "4", "1"}},
                // (1, 301) has 301 positions and is sorted, (1, 302) has 302 and goes to the sweep.
                {"split_at_302_positions",
                 range_gap_input(odd_then_even(302), {{1, 302}, {1, 604}, {300, 303}, {1, 301}, {2, 303}}),
                 {"2", "1", "2", "2", "1"}},
                {"same_long_query_twice",
                 range_gap_input(odd_then_even(302), {{1, 302}, {1, 604}, {1, 302}, {1, 604}}),
                 {"2", "1", "2", "1"}},
                // Same left-end block and right end: the sort may swap them, the output may not.
                {"same_block_same_right_end",
                 "16 4\n6 11 1 5 9 13 16 2 3 4 7 8 10 12 14 15\n3 7\n1 7\n3 7\n2 7\n",
                 {"3", "1", "3", "2"}},
                // Queries in later blocks after earlier ones: the window grows before it shrinks.
                {"jumps_between_blocks",
                 range_gap_input(odd_then_even(900), {{1, 3}, {1700, 1702}, {5, 1000}, {899, 902}}),
                 {"2", "2", "1", "2"}},
                // The widest gap of korrin_mo's table of 100001, and one past it.
                {"gap_100000_at_n_100001",
                 range_gap_input(widest_pair_first(100001), {{1, 2}, {2, 3}, {1, 3}}),
                 {"100000", "99999", "1"}},
                {"gap_100001_at_n_100002",
                 range_gap_input(widest_pair_first(100002), {{1, 2}, {2, 3}}),
                 {"100001", "100000"}},
                // l = r, outside the contract, amid other queries: each program's own answer.
                {"one_position_n2", "2 3\n2 1\n1 2\n1 1\n2 2\n", {"1", "-", "-"}},
                {"hilbert_visits_n5", "5 6\n3 1 5 2 4\n1 5\n2 3\n3 3\n1 2\n4 5\n2 4\n", {"1", "4", "-", "2", "2", "1"}},
                {"hilbert_visits_n6", "6 5\n6 1 4 2 5 3\n1 2\n1 3\n3 6\n2 2\n1 6\n", {"5", "2", "1", "-", "1"}},
                // The second (1, 2) comes from delmot_tl's memo.
                {"repeated_short_query", "5 5\n5 1 4 2 3\n1 5\n1 2\n2 2\n1 2\n3 5\n", {"1", "4", "-", "4", "1"}},
            });
        // l > r, outside the contract: delmot_tl answers as for a range without a pair.
        add_answer_rows(t, {"delmot_tl"}, {{"empty_range", "5 2\n5 1 4 2 3\n3 2\n1 2\n", {"2147483647", "4"}}});
        // korrin_mo answers l = r with n padded to a multiple of 800: one, two and three blocks.
        for (const auto& [n, padded] : {std::pair{800, 800}, {801, 1600}, {1601, 2400}}) {
            const std::string name = "one_position_n" + std::to_string(n);
            const std::string input = range_gap_input(identity(n), {{1, 2}, {n, n}});
            add_answer_rows(t, {"korrin_mo"}, {{name, input, {"1", std::to_string(padded)}}});
            add_answer_rows(t, {"tavrek_mo", "delmot_tl"}, {{name, input, {"1", "-"}}});
        }
        t.insert(t.end(),
                 {
                     refusal("repeated_value", {"korrin_mo"}, "3 1\n1 2 2\n1 2\n", "permutation of 1..n"),
                     refusal("no_values", {"korrin_mo"}, "0 0\n", "n must be from 1"),
                     refusal("n_above_400005", {"delmot_tl"}, "400006 1\n", "n must be from 1 to 400005"),
                     refusal("q_above_1000010", {"delmot_tl"}, "2 1000011\n1 2\n", "q must be from 0 to 1000010"),
                 });
        return t;
    }();
    return table;
}

CASE_TABLE_TEST(RangeGapMoCases, mo_cases());

struct KeyCase {
    int x, y;
    std::int64_t key;
};

TEST(HilbertOrder, KeysAtPow20) {
    const std::vector<KeyCase> table = {
        {0, 0, 0},
        {0, 1, 1},
        {1, 1, 2},
        {1, 0, 3},
        {2, 2, 8},
        {0, 2, 14},
        {0, 3, 15},
        {0, 4, 16},
        {4, 4, 32},
        {2, 5, 29},
        {5, 9, 216},
        {9, 5, 120},
        {524288, 524287, 549755813887},
        {524288, 524288, 549755813888},
        {524287, 524288, 916259689813},
        {1048575, 1048575, 733007751850},
        {0, 1048575, 1099511627775},
        // The 0-based queries of the n = 5 and n = 6 examples, which fix their visiting order.
        {0, 4, 16},
        {1, 2, 13},
        {2, 2, 8},
        {0, 1, 1},
        {3, 4, 31},
        {1, 3, 12},
        {0, 2, 14},
        {2, 5, 29},
        {1, 1, 2},
        {0, 5, 19},
    };
    for (const KeyCase& c : table) EXPECT_EQ(hilbertOrder(c.x, c.y, 20, 0), c.key) << "(" << c.x << ", " << c.y << ")";
}

TEST(HilbertOrder, EveryRotationAtPow1) {
    // Per rotation, the cells (x, y) that get the keys 0, 1, 2, 3.
    const std::vector<std::vector<std::pair<int, int>>> walks = {
        {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
        {{0, 1}, {0, 0}, {1, 0}, {1, 1}},
        {{1, 1}, {0, 1}, {0, 0}, {1, 0}},
        {{1, 0}, {1, 1}, {0, 1}, {0, 0}},
    };
    for (int rotate = 0; rotate < 4; ++rotate)
        for (int key = 0; key < 4; ++key) {
            const auto [x, y] = walks[rotate][key];
            EXPECT_EQ(hilbertOrder(x, y, 1, rotate), key) << "rotate " << rotate << " (" << x << ", " << y << ")";
        }
}

TEST(HilbertOrder, GridAtPow2) {
    const int rows[4][4] = {{0, 3, 4, 5}, {1, 2, 7, 6}, {14, 13, 8, 9}, {15, 12, 11, 10}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(hilbertOrder(x, y, 2, 0), rows[y][x]) << "(" << x << ", " << y << ")";
}

TEST(FenwickTree, KthFindsRanksAndSaysSizeWhenShort) {
    FenwickTree tree(7);
    for (int v : {1, 4, 6}) tree.add(v, +1);
    EXPECT_EQ(tree.kth(0), 0);
    EXPECT_EQ(tree.kth(1), 1);
    EXPECT_EQ(tree.kth(2), 4);
    EXPECT_EQ(tree.kth(3), 6);
    EXPECT_EQ(tree.kth(4), 7);
    EXPECT_EQ(tree.prefixSum(5), 2);
    EXPECT_EQ(tree.prefixSum(-1), 0);
    tree.add(4, -1);
    EXPECT_EQ(tree.kth(2), 6);
    tree.add(7, +1);  // beyond the last index: ignored
    EXPECT_EQ(tree.kth(3), 7);
}

// kth walks down from the largest power of two within the size. At, just below and just
// above powers of two, every rank must reach its index, the first and the last included.
TEST(FenwickTree, KthAtAndAroundPowersOfTwo) {
    Rng rng(20260415);
    for (int size : {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 1023, 1024, 1025}) {
        std::vector<std::vector<int>> count_sets(4, std::vector<int>(static_cast<std::size_t>(size)));
        count_sets[0].back() = 1;   // the last index only
        count_sets[1].front() = 1;  // the first index only
        for (int& c : count_sets[2]) c = 1;
        for (int& c : count_sets[3]) c = rng.between_int(0, 2);
        for (const std::vector<int>& counts : count_sets) {
            FenwickTree tree(size);
            int total = 0;
            for (int i = 0; i < size; ++i) {
                tree.add(i, counts[static_cast<std::size_t>(i)]);
                total += counts[static_cast<std::size_t>(i)];
            }
            for (int k = 0; k <= total + 1; ++k) {
                // The smallest index whose prefix sum reaches k, or size.
                int expected = 0;
                for (int sum = 0; expected < size; ++expected) {
                    sum += counts[static_cast<std::size_t>(expected)];
                    if (sum >= k) break;
                }
                EXPECT_EQ(tree.kth(k), expected) << "size " << size << ", total " << total << ", k " << k;
            }
        }
    }
}

TEST(RangeGapMoStress, SmallTestsMatchBruteForce) {
    Rng rng(20260412);
    EXPECT_TRUE(
        all_agree("range_gap_mo_small", small_random_tests(rng, 80, 50, 40), mo_programs, range_gap_brute_force));
}

// n on both sides of one and two of korrin_mo's blocks of 800.
TEST(RangeGapMoStress, AroundTheBlockSize) {
    Rng rng(20260413);
    std::vector<std::string> inputs;
    for (int size : {800, 1600})
        for (int n = size - 2; n <= size + 2; ++n) inputs.push_back(random_range_gap_test(rng, n, 120));
    EXPECT_TRUE(all_agree("range_gap_mo_blocks", inputs, mo_programs, korrin_n2log_oracle()));
}

// Ranges of 300 to 303 positions, on both sides of delmot_tl's split at 302, over
// random permutations and over ones whose long ranges have gaps above 1.
TEST(RangeGapMoStress, AroundTheSplitLength) {
    Rng rng(20260414);
    std::vector<std::string> inputs;
    auto queries = [&](int n) {
        std::vector<RangeGapQuery> chosen;
        for (int i = 0; i < 100; ++i) {
            const int length = rng.between_int(300, 303);
            const int l = rng.between_int(1, n - length + 1);
            chosen.emplace_back(l, l + length - 1);
        }
        return chosen;
    };
    for (int n : {303, 350, 700, 1500}) inputs.push_back(range_gap_input(rng.permutation(n), queries(n)));
    for (int m : {2, 5, 9}) {
        std::vector<int> values = interleaved_blocks(m);
        // A few swaps so that not every range has the same answer.
        swap_random_pairs(rng, values, m);
        inputs.push_back(range_gap_input(values, queries(302 * m)));
    }
    EXPECT_TRUE(all_agree("range_gap_mo_split", inputs, mo_programs, korrin_n2log_oracle()));
}

// Near delmot_tl's capacity the long answers come close to the sweep's largest gap.
TEST(RangeGapMoStress, LongAnswersNearTheLargestTrackedGap) {
    const int m = 1324;  // n = 399848
    std::vector<RangeGapQuery> queries = {{1, 302}, {303, 604}, {2, 303}, {1, 303}, {302 * 1000 + 1, 302 * 1001}};
    queries.emplace_back(1, 302 * m);
    const std::string input = range_gap_input(interleaved_blocks(m), queries);
    EXPECT_TRUE(all_agree("range_gap_mo_capacity", {input}, mo_programs, korrin_n2log_oracle()));
}

}  // namespace
