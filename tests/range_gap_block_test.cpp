// Range minimum gap, the value-block program (korrin_main): its examples, its answer to
// l = r and its refusals as a case table; the bit set's bounded searches directly; stress
// runs against korrin_n2log with n around multiples of the block of 550 values.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "bitset.hpp"
#include "brute_force.hpp"
#include "cases.hpp"
#include "range_gap.hpp"
#include "range_gap_examples.hpp"
#include "rng.hpp"
#include "stress.hpp"

namespace {

const std::vector<std::string> block_programs = {"korrin_main"};

// Positions 2k - 1 and 2k hold k and 550 + k: every neighbour pair straddles two blocks.
std::vector<int> paired_blocks() {
    std::vector<int> values;
    for (int k = 1; k <= 550; ++k) {
        values.push_back(k);
        values.push_back(550 + k);
    }
    return values;
}

// 1, 1101, 1650 first, then the other values of 1..1650 in increasing order.
std::vector<int> three_blocks() { return front_then_ascending(1650, {1, 1101, 1650}); }

const std::vector<Case>& block_cases() {
    static const std::vector<Case> table = [] {
        std::vector<Case> t;
        add_answer_rows(
            t, block_programs,
            {
                // (1, 2) is 550 across the boundary: Min 0 minus last -550.
                {"two_blocks_paired",
                 range_gap_input(paired_blocks(), {{1, 2}, {1, 3}, {3, 4}, {2, 3}, {1, 1100}}),
                 {"550", "1", "550", "549", "1"}},
                // (1, 2): the middle block holds no value of the range, so last moves twice;
                // each block holds one entry, whose in-block 550 must not count.
                {"three_blocks_empty_middle",
                 range_gap_input(three_blocks(), {{1, 2}, {1, 3}, {2, 3}}),
                 {"1100", "549", "549"}},
                // Gaps above 550 from many blocks apart, at n below and at a multiple of 550.
                // With a stride above 550 a range meets at most one entry of a block until
                // it crosses from one run to the next.
                {"stride_600",
                 range_gap_input(strided(2199, 600), {{1, 2}, {1, 4}, {3, 5}, {4, 5}, {1, 5}, {1, 2199}}),
                 {"600", "600", "600", "1799", "1", "1"}},
                {"widest_gap_at_n_2200",
                 range_gap_input(strided(2200, 2199), {{1, 2}, {2, 3}, {1, 3}}),
                 {"2199", "2198", "1"}},
                // l = r, outside the contract, prints n padded to a multiple of 550.
                {"one_position_n551",
                 range_gap_input(identity(551), {{1, 1}, {551, 551}, {550, 551}}),
                 {"1100", "1100", "1"}},
                {"one_position_n1000", range_gap_input(identity(1000), {{700, 700}}), {"1100"}},
                {"one_position_n1650", range_gap_input(three_blocks(), {{2, 2}, {1650, 1650}}), {"1650", "1650"}},
                // l > r, outside the contract: an empty range, so nothing lowers N.
                {"reversed_query", "3 2\n1 2 3\n3 2\n1 2\n", {"550", "1"}},
            });
        const std::string not_a_permutation = "the values must be a permutation of 1..n";
        t.insert(t.end(),
                 {
                     refusal("n_above_1100000", block_programs, "1100001 1\n", "n must be from 0 to 1100000"),
                     refusal("q_above_1100000", block_programs, "2 1100001\n1 2\n", "q must be from 0 to 1100000"),
                     refusal("value_zero", block_programs, "3 1\n0 1 2\n1 2\n", not_a_permutation),
                     // Repeats would crowd a block's 550 pairs with values of the next block.
                     refusal("repeated_value", block_programs, range_gap_input(std::vector<int>(1100, 1), {{1, 2}}),
                             not_a_permutation),
                     refusal("fewer_values_than_n", block_programs, "4 1\n1 2 3\n", "input ends before value 4 of 4"),
                     // Nothing is written before the bad query, though the first one is good.
                     refusal("query_in_the_padding", block_programs, "5 2\n2 4 1 5 3\n1 2\n5 6\n",
                             "every query end must lie in 1..n"),
                     // The missing query must not be answered with the one read before it.
                     refusal("fewer_queries_than_q", block_programs, "5 2\n2 4 1 5 3\n1 3\n",
                             "input ends before query 2 of 2"),
                 });
        return t;
    }();
    return table;
}

CASE_TABLE_TEST(RangeGapBlockCases, block_cases());

struct SearchCase {
    std::vector<int> members;
    int x, limit;
    int predecessor, successor;
};

// Words hold 31 members: 0..30, 31..61, 62..92, ...
TEST(Bitset, BoundedSearchesLookAtWordsWithinTheLimit) {
    const int far = Bitset::FAR;
    const std::vector<SearchCase> table = {
        {{}, 100, 1000, -far, far},
        // The own word is searched whatever the limit.
        {{0, 30}, 15, 0, 0, 30},
        {{0, 30}, 30, 0, 0, 30},
        {{31, 61}, 31, 0, -far, 31},  // bit 0: nothing below in the own word
        // x = 62 is bit 0 of word 2: word 1 is looked at for limit > 0, word 0 for limit > 31.
        {{61}, 62, 1, 61, far},
        {{61}, 62, 0, -far, far},
        {{30}, 62, 32, 30, far},
        {{30}, 62, 31, -far, far},
        // x = 61 is bit 30 of word 1: word 2 is looked at for limit > 0, word 3 for limit > 31.
        {{62}, 61, 1, -far, 62},
        {{62}, 61, 0, -far, far},
        {{93}, 61, 32, -far, 93},
        {{93}, 61, 31, -far, far},
        // Nearest first: the first non-zero word decides.
        {{5, 40, 100, 130}, 70, 1000, 40, 100},
        // x = 70 is bit 8 of word 2: word 1 is looked at for limit > 8, word 3 for limit > 22.
        {{5, 40, 100, 130}, 70, 8, -far, far},
        {{5, 40, 100, 130}, 70, 9, 40, far},
        {{5, 40, 100, 130}, 70, 23, 40, 100},
        {{5, 40, 100, 130}, 70, 31, 40, 100},
        // The last of the 18 words of 550 values, and nothing past it.
        {{527, 549}, 540, 1000, 527, 549},
        {{0}, 549, 1000, 0, far},
        {{549}, 0, 1000, -far, 549},
        // successor counts x itself as at or above x.
        {{200}, 200, 1, -far, 200},
    };
    for (const SearchCase& c : table) {
        Bitset set(550);
        for (int m : c.members) set.toggle(m);
        EXPECT_EQ(set.predecessor(c.x, c.limit), c.predecessor) << "x " << c.x << " limit " << c.limit;
        EXPECT_EQ(set.successor(c.x, c.limit), c.successor) << "x " << c.x << " limit " << c.limit;
    }
}

TEST(Bitset, ToggleTwiceRemovesAndClearEmpties) {
    Bitset set(550);
    set.toggle(300);
    set.toggle(310);
    set.toggle(300);
    EXPECT_EQ(set.successor(0, 1000), 310);
    EXPECT_EQ(set.predecessor(549, 1000), 310);
    set.clear();
    EXPECT_EQ(set.successor(0, 1000), Bitset::FAR);
    EXPECT_EQ(set.predecessor(549, 1000), -Bitset::FAR);
}

TEST(Bitset, WordCountRoundsUp) {
    Bitset one(31);
    one.toggle(30);
    EXPECT_EQ(one.successor(0, 1000), 30);
    EXPECT_EQ(one.successor(30, 1000), 30);
    Bitset two(32);
    two.toggle(31);
    EXPECT_EQ(two.successor(0, 1000), 31);
    EXPECT_EQ(two.predecessor(31, 1000), -Bitset::FAR);
}

// Against an ordered set: a nearest member within the limit is always found; one beyond
// it is found or reported missing, never replaced by a farther member.
TEST(Bitset, MatchesAnOrderedSet) {
    Rng rng(20260501);
    for (int round = 0; round < 200; ++round) {
        Bitset set(550);
        std::set<int> members;
        const int count = rng.between_int(0, 60);
        for (int i = 0; i < count; ++i) {
            const int v = rng.between_int(0, 549);
            set.toggle(v);
            if (!members.erase(v)) members.insert(v);
        }
        for (int probe = 0; probe < 50; ++probe) {
            const int x = rng.between_int(0, 549), limit = rng.between_int(0, 600);
            const auto above = members.lower_bound(x);
            const int below = above == members.begin() ? -Bitset::FAR : *std::prev(above);
            const int up = above == members.end() ? Bitset::FAR : *above;
            const int p = set.predecessor(x, limit), s = set.successor(x, limit);
            if (x - below <= limit)
                EXPECT_EQ(p, below) << "x " << x << " limit " << limit;
            else
                EXPECT_TRUE(p == below || p == -Bitset::FAR) << "x " << x << " limit " << limit << " got " << p;
            if (up - x <= limit)
                EXPECT_EQ(s, up) << "x " << x << " limit " << limit;
            else
                EXPECT_TRUE(s == up || s == Bitset::FAR) << "x " << x << " limit " << limit << " got " << s;
        }
    }
}

TEST(RangeGapBlockStress, SmallTestsMatchBruteForce) {
    Rng rng(20260502);
    EXPECT_TRUE(
        all_agree("range_gap_block_small", small_random_tests(rng, 25, 50, 60), block_programs, range_gap_brute_force));
}

// Queries of every length class, with some ending at the last value position, next to
// the padding.
std::vector<RangeGapQuery> block_queries(Rng& rng, int n, int q) {
    std::vector<RangeGapQuery> queries = random_queries(rng, n, q);
    for (int i = 0; i < 20; ++i) {
        const int length = rng.between_int(2, std::min(n, 1200));
        queries.emplace_back(n - length + 1, n);
    }
    return queries;
}

// n below, at and above one, two and three blocks of 550.
TEST(RangeGapBlockStress, AroundTheBlockSize) {
    Rng rng(20260503);
    std::vector<std::string> inputs;
    for (int n : {549, 550, 551, 1099, 1100, 1101, 1649, 1650, 1651})
        inputs.push_back(range_gap_input(rng.permutation(n), block_queries(rng, n, 150)));
    EXPECT_TRUE(all_agree("range_gap_block_sizes", inputs, block_programs, korrin_n2log_oracle()));
}

// Strided permutations with a few swaps: ranges whose values spread over many blocks,
// with gaps near and above 550 that only the carried largest value can find.
TEST(RangeGapBlockStress, GapsAcrossBlocks) {
    Rng rng(20260504);
    std::vector<std::string> inputs;
    for (const auto& [n, stride] :
         {std::pair{1650, 549}, {1650, 550}, {1651, 551}, {2200, 600}, {2750, 1000}, {3000, 1400}}) {
        std::vector<int> values = strided(n, stride);
        swap_random_pairs(rng, values, 4);
        std::vector<RangeGapQuery> queries;
        for (int i = 0; i < 150; ++i) {
            const int length = rng.between_int(2, rng.chance(1, 2) ? 8 : n);
            const int l = rng.between_int(1, n - length + 1);
            queries.emplace_back(l, l + length - 1);
        }
        inputs.push_back(range_gap_input(values, queries));
    }
    EXPECT_TRUE(all_agree("range_gap_block_strided", inputs, block_programs, korrin_n2log_oracle()));
}

// Thousands of queries, over up to three bands of left ends, so that within every block
// the queries are visited far from input order: short ranges that stay open block after
// block, long ones that reach 1 early (the open list shrinks mid-block), repeated queries
// and shared left ends; random values (gap rows end early at 1) and strided ones (gaps
// above 1 carried across blocks).
TEST(RangeGapBlockStress, ManyQueriesPerBlock) {
    Rng rng(20260505);
    std::vector<std::string> inputs;
    for (const auto& [n, stride] : {std::pair{3000, 0}, {9000, 0}, {9000, 1500}, {12100, 110}}) {
        const std::vector<int> values = stride == 0 ? rng.permutation(n) : strided(n, stride);
        std::vector<RangeGapQuery> queries = random_queries(rng, n, 1500, 40);
        for (int i = 0; i < 300; ++i) {
            const RangeGapQuery other = queries[rng.between_int(0, static_cast<int>(queries.size()) - 1)];
            if (rng.chance(1, 2))
                queries.push_back(other);
            else if (other.first < n)
                queries.emplace_back(other.first, rng.between_int(other.first + 1, n));
        }
        rng.shuffle(queries);
        inputs.push_back(range_gap_input(values, queries));
    }
    EXPECT_TRUE(all_agree("range_gap_block_many_queries", inputs, block_programs, korrin_n2log_oracle()));
}

}  // namespace
