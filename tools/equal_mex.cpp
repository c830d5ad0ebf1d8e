/*
 * Builds equal-MEX tests and registers the "equal_mex" maker, which reads N SHAPE SEED.
 * random_equal_mex_test draws p, derives q from it by the chosen shape, and hands both to
 * equal_mex_input. That function writes n and then one line per permutation through append_line.
 * The maker checks its arguments before any drawing, so a bad command builds nothing.
 */
#include "equal_mex.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "registry.hpp"

namespace {
// Large tests are built in every run of a test binary, so digits go straight into place.
void append_line(std::string& text, const std::vector<int>& values) {
    // Each value gets 12 bytes, which covers the 11 characters of -2147483648 plus a separator;
    // the extra byte is for the newline.
    std::size_t at = text.size();
    text.resize(at + values.size() * 12 + 1);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text[at++] = ' ';
        // to_chars returns the end of the digits it wrote, so the next value starts right after
        // them.
        at = static_cast<std::size_t>(std::to_chars(text.data() + at, text.data() + text.size(), values[i]).ptr -
                                      text.data());
    }
    text[at++] = '\n';
    // Trims the unused slack: for {3, 10} the text grows by 25 bytes and is cut back to 5 ("3
    // 10\n").
    text.resize(at);
}

// Moves the value 1 to the front (or the back) of a permutation, keeping the others' order.
void put_one(std::vector<int>& values, bool first) {
    // The vector must contain 1, as every permutation of 1..n with n >= 1 does.
    values.erase(std::find(values.begin(), values.end(), 1));
    if (first)
        values.insert(values.begin(), 1);
    else
        values.push_back(1);
}
}  // namespace

std::string equal_mex_input(const std::vector<int>& p, const std::vector<int>& q) {
    std::string text = std::to_string(p.size()) + "\n";
    append_line(text, p);
    append_line(text, q);
    return text;
}

std::string random_equal_mex_test(Rng& rng, int n, EqualMexShape shape) {
    std::vector<int> p = rng.permutation(n), q;
    switch (shape) {
        case EqualMexShape::random: q = rng.permutation(n); break;
        case EqualMexShape::same: q = p; break;
        case EqualMexShape::reversed: q.assign(p.rbegin(), p.rend()); break;
        case EqualMexShape::one_at_ends: {
            q = rng.permutation(n);
            // One coin decides which permutation starts with 1; the other ends with it. For n = 3,
            // p = [2,1,3] and q = [3,1,2] with p_first give p = [1,2,3] and q = [3,2,1].
            const bool p_first = rng.chance(1, 2);
            put_one(p, p_first);
            put_one(q, !p_first);
            break;
        }
    }
    return equal_mex_input(p, q);
}

namespace {
std::string make_equal_mex(const std::vector<std::string>& args) {
    static const std::vector<std::pair<std::string, EqualMexShape>> shapes = {{"random", EqualMexShape::random},
                                                                              {"same", EqualMexShape::same},
                                                                              {"reversed", EqualMexShape::reversed},
                                                                              {"ends", EqualMexShape::one_at_ends}};
    if (args.size() != 3) throw std::invalid_argument("expected N SHAPE SEED");
    const auto shape = std::find_if(shapes.begin(), shapes.end(), [&](const auto& s) { return s.first == args[1]; });
    if (shape == shapes.end()) throw std::invalid_argument("SHAPE must be random, same, reversed or ends");
    // n is bounded before the narrowing cast to int; any 64-bit seed, negative ones included, is
    // reinterpreted as unsigned.
    const long long n = maker_number(args[0]), seed = maker_number(args[2]);
    if (n < 1 || n > 100000000) throw std::invalid_argument("need 1 <= N <= 100000000");
    Rng rng(static_cast<std::uint64_t>(seed));
    return random_equal_mex_test(rng, static_cast<int>(n), shape->second);
}
}  // namespace

REGISTER_MAKER(
    equal_mex, "equal_mex",
    "N random|same|reversed|ends SEED  (q drawn, q = p, q = p reversed, or 1 first in one and last in the other)",
    make_equal_mex);
