// 0-indexed Fenwick tree of int counts: cells[i] holds the counts at indices
// (i & (i + 1)) .. i.
#pragma once

#include <cstdint>
#include <vector>

struct FenwickTree {
    std::vector<int> cells;
    int size;
    int topPower;  // floor(log2 size): the largest p with 2^p <= size, 0 for size 1

    explicit FenwickTree(int size) : cells(size), size(size), topPower(0) {
        while ((std::int64_t{2} << topPower) <= size) ++topPower;
    }

    // Indices at or beyond size are ignored.
    void add(int i, int delta) {
        for (; i < size; i = i | (i + 1)) cells[i] += delta;
    }

    // The counts at 0..i; 0 for a negative i. Needs i < size.
    int prefixSum(int i) const {
        int sum = 0;
        for (; i >= 0; i = (i & (i + 1)) - 1) sum += cells[i];
        return sum;
    }

    // The smallest index whose prefix sum reaches k: size when the total stays below
    // k, 0 when k <= 0.
    int kth(int k) const {
        int pos = -1;
        for (int c = topPower; c >= 0; --c) {
            const std::int64_t e = std::int64_t{pos} + (std::int64_t{1} << c);
            if (e < size && cells[e] < k) {
                k -= cells[e];
                pos = static_cast<int>(e);
            }
        }
        return pos + 1;
    }
};
