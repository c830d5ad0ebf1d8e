// SegTree directly: leaf counts, the identity in cell 0 and on empty ranges, updates
// that fold into a leaf, folds in leaf order for a combine that does not commute, and
// random updates and folds against a plain array.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "rng.hpp"
#include "seg_tree.hpp"

namespace {

using IntCombine = std::function<int(const int&, const int&)>;
// larger and smaller act as max and min folds; -1 lies below every value the max tests store and
// serves as their identity.
const IntCombine larger = [](const int& x, const int& y) { return std::max(x, y); };
const IntCombine smaller = [](const int& x, const int& y) { return std::min(x, y); };
// Identity for smaller: the random values reach at most 1000, so INF never wins a fold against a
// stored value.
constexpr int INF = 1000000228;

TEST(SegTree, LeavesAreTheSmallestPowerOfTwoAtLeastN) {
    // Each pair is (n, expected sz); n of zero or below still gets one leaf, and cells holds 2 sz
    // entries, each starting at the identity, cell 0 included.
    const std::vector<std::pair<int, int>> table = {{5, 8}, {8, 8}, {9, 16}, {2, 2},  {3, 4},
                                                    {1, 1}, {0, 1}, {-1, 1}, {-7, 1}, {1000, 1024}};
    for (const auto& [n, leaves] : table) {
        const SegTree<int, IntCombine> tree(n, larger, -1);
        EXPECT_EQ(tree.sz, leaves) << "n = " << n;
        EXPECT_EQ(tree.cells.size(), 2u * static_cast<unsigned>(leaves)) << "n = " << n;
        EXPECT_TRUE(std::all_of(tree.cells.begin(), tree.cells.end(), [](int c) { return c == -1; })) << "n = " << n;
    }
}

TEST(SegTree, RefusesMoreLeavesThanAnIntCounts) {
    // (1 << 30) + 1 would round up to 2^31 leaves, which an int sz cannot count.
    EXPECT_THROW((SegTree<int, IntCombine>((1 << 30) + 1, larger, -1)), std::length_error);
}

// With sz = 1 the leaf at sz + 0 is cell 1, the root itself; (0, 0) and (1, 1) are empty half-open
// ranges and fold to the identity.
TEST(SegTree, OneLeafIsTheRoot) {
    SegTree<int, IntCombine> tree(1, smaller, INF);
    tree.update(0, 4);
    EXPECT_EQ(tree.cells[1], 4);
    EXPECT_EQ(tree.query(0, 1), 4);
    EXPECT_EQ(tree.query(0, 0), INF);
    EXPECT_EQ(tree.query(1, 1), INF);
    EXPECT_EQ(tree.cells[0], INF);
}

TEST(SegTree, FreshTreeFoldsToTheIdentityEverywhere) {
    const SegTree<int, IntCombine> tree(5, larger, -1);
    for (int l = 0; l <= tree.sz; ++l)
        for (int r = l; r <= tree.sz; ++r) EXPECT_EQ(tree.query(l, r), -1) << "[" << l << ", " << r << ")";
}

// update combines the old leaf with the new value: under max, 5 then 2 leaves 5; under min, 7 then
// 9 leaves 7, and a later 6 lowers it.
TEST(SegTree, UpdateFoldsIntoTheLeafAndNeverStoresOver) {
    SegTree<int, IntCombine> most(5, larger, -1);
    most.update(3, 5);
    most.update(3, 2);
    EXPECT_EQ(most.cells[most.sz + 3], 5);
    EXPECT_EQ(most.query(3, 4), 5);
    EXPECT_EQ(most.query(0, most.sz), 5);

    SegTree<int, IntCombine> least(5, smaller, INF);
    least.update(2, 7);
    least.update(2, 9);
    EXPECT_EQ(least.cells[least.sz + 2], 7);
    EXPECT_EQ(least.query(0, 5), 7);
    least.update(2, 6);
    EXPECT_EQ(least.query(2, 3), 6);
    EXPECT_EQ(least.cells[0], INF);
}

// A half-open range [l, r) holds leaf p exactly when l <= p < r; every other range must fold to
// INF.
TEST(SegTree, OneUpdateShowsExactlyInTheRangesHoldingIt) {
    for (int p = 0; p < 8; ++p) {
        SegTree<int, IntCombine> tree(8, smaller, INF);
        tree.update(p, 3);
        for (int l = 0; l <= 8; ++l)
            for (int r = l; r <= 8; ++r)
                EXPECT_EQ(tree.query(l, r), l <= p && p < r ? 3 : INF)
                    << "leaf " << p << ", [" << l << ", " << r << ")";
    }
}

// Concatenation does not commute, so every fold must take its leaves left to right.
TEST(SegTree, FoldsInLeafOrder) {
    const auto concat = [](const std::string& x, const std::string& y) { return x + y; };
    // n = 6 rounds up to 8 leaves, so leaves 6 and 7 are written and queried too.
    SegTree<std::string, decltype(concat)> tree(6, concat, "");
    ASSERT_EQ(tree.sz, 8);
    std::string leaves = "abcdefgh";
    for (int p = 0; p < 8; ++p) tree.update(p, std::string(1, leaves[p]));
    for (int l = 0; l <= 8; ++l)
        for (int r = l; r <= 8; ++r)
            EXPECT_EQ(tree.query(l, r), leaves.substr(l, r - l)) << "[" << l << ", " << r << ")";

    // The old content comes first, the new value second.
    tree.update(2, "XY");
    // Leaf 2 held "c", so combine("c", "XY") stores "cXY" there.
    EXPECT_EQ(tree.cells[tree.sz + 2], "cXY");
    EXPECT_EQ(tree.query(1, 4), "bcXYd");
    EXPECT_EQ(tree.query(0, 8), "abcXYdefgh");
    // The root, cell 1, holds the fold of all leaves, while cell 0 stays the identity.
    EXPECT_EQ(tree.cells[1], "abcXYdefgh");
    EXPECT_EQ(tree.cells[0], "");
}

// Every internal cell is the combine of its two children after each update.
TEST(SegTree, RandomFoldsMatchAPlainArray) {
    Rng rng(20261216);
    for (int n : {1, 2, 7, 16, 33}) {
        SegTree<int, IntCombine> tree(n, smaller, INF);
        // Mirrors all sz leaves; those past n stay INF because p is drawn only from 0 .. n - 1.
        std::vector<int> plain(static_cast<std::size_t>(tree.sz), INF);
        for (int step = 0; step < 300; ++step) {
            const int p = rng.between_int(0, n - 1), value = rng.between_int(0, 1000);
            tree.update(p, value);
            plain[p] = std::min(plain[p], value);
            // Checks that each internal cell 1 .. sz - 1 equals the min of cells 2x and 2x + 1.
            for (int x = 1; x < tree.sz; ++x)
                ASSERT_EQ(tree.cells[x], std::min(tree.cells[2 * x], tree.cells[2 * x + 1]));
            const int l = rng.between_int(0, tree.sz), r = rng.between_int(l, tree.sz);
            // l == r is the empty range, expected to give INF; min_element would return the end
            // there instead.
            const int expected = l == r ? INF : *std::min_element(plain.begin() + l, plain.begin() + r);
            ASSERT_EQ(tree.query(l, r), expected) << "n = " << n << ", [" << l << ", " << r << ")";
        }
    }
}

}  // namespace
