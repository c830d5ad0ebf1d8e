// Range minimum gap, the window programs (korrin_mo, tavrek_mo) and the short/long
// split (delmot_tl): their examples, their own answers to l = r and their refusals as
// a case table; the Hilbert key and the Fenwick tree walk directly; stress runs against
// korrin_n2log around korrin_mo's block size and delmot_tl's split length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cases.hpp"
#include "fenwick_tree.hpp"
#include "hilbert_order.hpp"
#include "range_gap.hpp"
#include "rng.hpp"
#include "stress.hpp"

namespace {

const std::vector<std::string> mo_programs = {"korrin_mo", "tavrek_mo", "delmot_tl"};
const std::string none = "2147483647";  // delmot_tl's answer to a range without a pair

std::vector<int> identity(int n) {
    std::vector<int> values;
    for (int v = 1; v <= n; ++v) values.push_back(v);
    return values;
}

// The odd values 1, 3, .., 2h - 1, then the even ones 2, .., 2h.
std::vector<int> odd_then_even(int h) {
    std::vector<int> values;
    for (int v = 1; v < 2 * h; v += 2) values.push_back(v);
    for (int v = 2; v <= 2 * h; v += 2) values.push_back(v);
    return values;
}

// 1 and n side by side, then 2 .. n - 1: the pair at positions 1, 2 has the gap n - 1.
std::vector<int> widest_pair_first(int n) {
    std::vector<int> values = {1, n};
    for (int v = 2; v < n; ++v) values.push_back(v);
    return values;
}

// n = 302 m values; position 302 b + j holds j m + b + 1. A range of 302 positions
// starting at a multiple of 302 answers m, one starting elsewhere m - 1, and a longer
// range 1: the long answers a sweep of bounded gaps must still reach.
std::vector<int> interleaved_blocks(int m) {
    std::vector<int> values;
    for (int b = 0; b < m; ++b)
        for (int j = 0; j < 302; ++j) values.push_back(j * m + b + 1);
    return values;
}

// Rows of one input whose output differs per program: `outputs` pairs with `programs`.
void add_per_program(std::vector<Case>& table, const std::string& name, const std::string& input,
                     const std::vector<std::string>& outputs) {
    for (std::size_t i = 0; i < mo_programs.size(); ++i)
        table.push_back({.name = name, .programs = {mo_programs[i]}, .input = input, .output = outputs[i]});
}

const std::vector<Case>& mo_cases() {
    static const std::vector<Case> table = [] {
        const std::string five = "5 5\n2 4 1 5 3\n1 2\n1 5\n2 4\n3 5\n4 5\n";
        const std::string split = range_gap_input(odd_then_even(302), {{1, 302}, {1, 604}, {300, 303}, {1, 301}, {2, 303}});
        std::vector<Case> t = {
            {.name = "five_values", .programs = mo_programs, .input = five, .output = "2\n1\n1\n2\n2\n"},
            {.name = "any_white_space",
             .programs = mo_programs,
             .input = "5\t5 2\n4\n\n1 5   3 1 2\r\n1 5\t2 4 3 5 4 5",
             .output = "2\n1\n1\n2\n2\n"},
            {.name = "five_other_values",
             .programs = mo_programs,
             .input = "5 3\n3 1 5 2 4\n1 5\n2 3\n3 5\n",
             .output = "1\n4\n1\n"},
            // (1, 301) has 301 positions and is sorted, (1, 302) has 302 and goes to the sweep.
            {.name = "split_at_302_positions", .programs = mo_programs, .input = split, .output = "2\n1\n2\n2\n1\n"},
            {.name = "same_long_query_twice",
             .programs = mo_programs,
             .input = range_gap_input(odd_then_even(302), {{1, 302}, {1, 604}, {1, 302}, {1, 604}}),
             .output = "2\n1\n2\n1\n"},
            // Same left-end block and right end: the sort may swap them, the output may not.
            {.name = "same_block_same_right_end",
             .programs = mo_programs,
             .input = "16 4\n6 11 1 5 9 13 16 2 3 4 7 8 10 12 14 15\n3 7\n1 7\n3 7\n2 7\n",
             .output = "3\n1\n3\n2\n"},
            // Queries in later blocks after earlier ones: the window grows before it shrinks.
            {.name = "jumps_between_blocks",
             .programs = mo_programs,
             .input = range_gap_input(odd_then_even(900), {{1, 3}, {1700, 1702}, {5, 1000}, {899, 902}}),
             .output = "2\n2\n1\n2\n"},
            {.name = "no_queries", .programs = mo_programs, .input = "3 0\n1 2 3\n", .output = ""},
            // The widest gap of korrin_mo's table of 100001, and one past it.
            {.name = "gap_100000_at_n_100001",
             .programs = mo_programs,
             .input = range_gap_input(widest_pair_first(100001), {{1, 2}, {2, 3}, {1, 3}}),
             .output = "100000\n99999\n1\n"},
            {.name = "gap_100001_at_n_100002",
             .programs = mo_programs,
             .input = range_gap_input(widest_pair_first(100002), {{1, 2}, {2, 3}}),
             .output = "100001\n100000\n"},
            {.name = "empty_range", .programs = {"delmot_tl"}, .input = "5 2\n5 1 4 2 3\n3 2\n1 2\n", .output = none + "\n4\n"},

            {.name = "query_past_the_end",
             .programs = {"korrin_mo", "tavrek_mo"},
             .input = "3 2\n1 2 3\n1 2\n2 4\n",
             .output = "",
             .refused = true,
             .message = "1 <= l <= r <= n"},
            {.name = "query_past_the_end",
             .programs = {"delmot_tl"},
             .input = "3 2\n1 2 3\n1 2\n2 4\n",
             .output = "",
             .refused = true,
             .message = "query end must lie in 1..n"},
            // A test that ends early must not be answered from leftover numbers.
            {.name = "fewer_queries_than_q",
             .programs = mo_programs,
             .input = "3 2\n1 2 3\n1 2\n",
             .output = "",
             .refused = true,
             .message = "input ends before query 2 of 2"},
            {.name = "left_end_zero",
             .programs = {"delmot_tl"},
             .input = "3 1\n1 2 3\n0 2\n",
             .output = "",
             .refused = true,
             .message = "query end must lie in 1..n"},
            {.name = "reversed_query",
             .programs = {"korrin_mo", "tavrek_mo"},
             .input = "3 1\n1 2 3\n3 2\n",
             .output = "",
             .refused = true,
             .message = "1 <= l <= r <= n"},
            {.name = "value_above_n",
             .programs = {"tavrek_mo", "delmot_tl"},
             .input = "3 1\n1 2 4\n1 2\n",
             .output = "",
             .refused = true,
             .message = "every value must lie in 1..n"},
            {.name = "repeated_value",
             .programs = {"korrin_mo"},
             .input = "3 1\n1 2 2\n1 2\n",
             .output = "",
             .refused = true,
             .message = "permutation of 1..n"},
            {.name = "no_values",
             .programs = {"korrin_mo"},
             .input = "0 0\n",
             .output = "",
             .refused = true,
             .message = "n must be from 1"},
            {.name = "n_above_400005",
             .programs = {"delmot_tl"},
             .input = "400006 1\n",
             .output = "",
             .refused = true,
             .message = "n must be from 1 to 400005"},
            {.name = "q_above_1000010",
             .programs = {"delmot_tl"},
             .input = "2 1000011\n1 2\n",
             .output = "",
             .refused = true,
             .message = "q must be from 0 to 1000010"},
        };
        // l = r, outside the contract: korrin_mo prints n padded to a multiple of 800,
        // tavrek_mo n + 1, delmot_tl 2147483647.
        add_per_program(t, "one_position_n1", "1 1\n1\n1 1\n", {"800\n", "2\n", none + "\n"});
        add_per_program(t, "one_position_n2", "2 3\n2 1\n1 2\n1 1\n2 2\n",
                        {"1\n800\n800\n", "1\n3\n3\n", "1\n" + none + "\n" + none + "\n"});
        add_per_program(t, "hilbert_visits_n5", "5 6\n3 1 5 2 4\n1 5\n2 3\n3 3\n1 2\n4 5\n2 4\n",
                        {"1\n4\n800\n2\n2\n1\n", "1\n4\n6\n2\n2\n1\n", "1\n4\n" + none + "\n2\n2\n1\n"});
        add_per_program(t, "hilbert_visits_n6", "6 5\n6 1 4 2 5 3\n1 2\n1 3\n3 6\n2 2\n1 6\n",
                        {"5\n2\n1\n800\n1\n", "5\n2\n1\n7\n1\n", "5\n2\n1\n" + none + "\n1\n"});
        // The second (1, 2) comes from delmot_tl's memo.
        add_per_program(t, "repeated_short_query", "5 5\n5 1 4 2 3\n1 5\n1 2\n2 2\n1 2\n3 5\n",
                        {"1\n4\n800\n4\n1\n", "1\n4\n6\n4\n1\n", "1\n4\n" + none + "\n4\n1\n"});
        for (const auto& [n, padded] : {std::pair{800, 800}, {801, 1600}, {1601, 2400}}) {
            add_per_program(t, "one_position_n" + std::to_string(n), range_gap_input(identity(n), {{1, 2}, {n, n}}),
                            {"1\n" + std::to_string(padded) + "\n", "1\n" + std::to_string(n + 1) + "\n", "1\n" + none + "\n"});
        }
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
        {0, 4, 16}, {1, 2, 13}, {2, 2, 8}, {0, 1, 1}, {3, 4, 31}, {1, 3, 12},
        {0, 2, 14}, {2, 5, 29}, {1, 1, 2}, {0, 5, 19},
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

TEST(FenwickTree, TopPower) {
    EXPECT_EQ(FenwickTree(1).topPower, 0);
    EXPECT_EQ(FenwickTree(2).topPower, 1);
    EXPECT_EQ(FenwickTree(7).topPower, 2);
    EXPECT_EQ(FenwickTree(8).topPower, 3);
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

TEST(FenwickTree, KthReachesTheLastIndexOfAPowerOfTwo) {
    FenwickTree tree(8);
    tree.add(7, +1);
    EXPECT_EQ(tree.kth(1), 7);
    EXPECT_EQ(tree.kth(2), 8);
}

const Oracle& reference() {
    static const Oracle oracle = program_oracle("korrin_n2log");
    return oracle;
}

TEST(RangeGapMoStress, SmallTestsMatchBruteForce) {
    Rng rng(20260412);
    std::vector<std::string> inputs;
    for (int i = 0; i < 80; ++i) inputs.push_back(random_range_gap_test(rng, rng.between_int(2, 50), rng.between_int(1, 40)));
    EXPECT_TRUE(all_agree("range_gap_mo_small", inputs, mo_programs, range_gap_brute_force));
}

// n on both sides of one and two of korrin_mo's blocks of 800.
TEST(RangeGapMoStress, AroundTheBlockSize) {
    Rng rng(20260413);
    std::vector<std::string> inputs;
    for (int size : {800, 1600})
        for (int n = size - 2; n <= size + 2; ++n) inputs.push_back(random_range_gap_test(rng, n, 120));
    EXPECT_TRUE(all_agree("range_gap_mo_blocks", inputs, mo_programs, reference()));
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
        for (int s = 0; s < m; ++s)
            std::swap(values[rng.between_int(0, 302 * m - 1)], values[rng.between_int(0, 302 * m - 1)]);
        inputs.push_back(range_gap_input(values, queries(302 * m)));
    }
    EXPECT_TRUE(all_agree("range_gap_mo_split", inputs, mo_programs, reference()));
}

// Near delmot_tl's capacity the long answers come close to the sweep's largest gap.
TEST(RangeGapMoStress, LongAnswersNearTheLargestTrackedGap) {
    const int m = 1324;  // n = 399848
    std::vector<RangeGapQuery> queries = {{1, 302}, {303, 604}, {2, 303}, {1, 303}, {302 * 1000 + 1, 302 * 1001}};
    queries.emplace_back(1, 302 * m);
    const std::string input = range_gap_input(interleaved_blocks(m), queries);
    EXPECT_TRUE(all_agree("range_gap_mo_capacity", {input}, mo_programs, reference()));
}

}  // namespace
