// Position of the cell (x, y) along a Hilbert curve over a 2^pow by 2^pow grid, for
// visiting queries (left end, right end) so that consecutive ones lie close together.
#pragma once

#include <cstdint>

// rotate (0..3) turns the curve a quarter at a time; the key is below 4^pow.
inline std::int64_t hilbertOrder(int x, int y, int pow, int rotate) {
    if (pow == 0) return 0;
    const int h = 1 << (pow - 1);
    int seg = (x < h) ? ((y < h) ? 0 : 3) : ((y < h) ? 1 : 2);
    seg = (seg + rotate) & 3;
    static constexpr int rotateDelta[4] = {3, 0, 0, 1};
    const int nx = x & (x ^ h), ny = y & (y ^ h);
    const int nrot = (rotate + rotateDelta[seg]) & 3;
    const std::int64_t sub = std::int64_t{1} << (2 * pow - 2);
    const std::int64_t inner = hilbertOrder(nx, ny, pow - 1, nrot);
    // Segments 0 and 3 run through their sub-square backwards.
    return seg * sub + ((seg == 1 || seg == 2) ? inner : sub - inner - 1);
}
