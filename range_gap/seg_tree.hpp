// Bottom-up segment tree in one flat array: folds a half-open range of leaves in leaf
// order, and folds a value into one leaf; each costs O(log n) calls of the combine.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

// F takes two T by constant reference and returns a T; it must be associative, and the
// identity neutral for it. Cell 0 holds the identity for the tree's whole life, cell 1
// is the root, cell x has the children 2x and 2x + 1, leaf p is cell sz + p.
template <class T, class F>
class SegTree {
public:
    F combine;
    std::vector<T> cells;
    int sz;  // number of leaves: the smallest power of two >= n, 1 for n <= 1

    SegTree(int n, const F& combine, T identity)
        : combine(combine), cells(2 * leaves_for(n), identity), sz(static_cast<int>(cells.size() / 2)) {}

    SegTree(const SegTree&) = delete;
    SegTree& operator=(const SegTree&) = delete;

    // The fold of leaves l .. r - 1, for 0 <= l <= r <= sz; the identity when l = r.
    T query(int l, int r) const {
        T left = cells[0], right = cells[0];
        // Cell numbers reach 2 sz, which does not fit in an int for sz = 2^30.
        std::size_t lo = static_cast<std::size_t>(l) + cells.size() / 2;
        std::size_t hi = static_cast<std::size_t>(r) + cells.size() / 2;
        while (lo < hi) {
            if (lo % 2 == 1) left = combine(left, cells[lo++]);
            if (hi % 2 == 1) right = combine(cells[--hi], right);
            lo /= 2;
            hi /= 2;
        }
        return combine(left, right);
    }

    // Leaf p (0 <= p < sz) becomes combine(leaf p, value); its ancestors follow.
    void update(int p, const T& value) {
        std::size_t x = static_cast<std::size_t>(p) + cells.size() / 2;
        cells[x] = combine(cells[x], value);
        for (x /= 2; x >= 1; x /= 2) cells[x] = combine(cells[2 * x], cells[2 * x + 1]);
    }

private:
    static constexpr int max_leaves = 1 << 30;  // the largest power of two in an int

    static std::size_t leaves_for(int n) {
        if (n > max_leaves) throw std::length_error("SegTree: more than 2^30 leaves");
        std::size_t leaves = 1;
        while (leaves < static_cast<std::size_t>(n < 1 ? 1 : n)) leaves *= 2;
        return leaves;
    }
};
