// Promotion cost: every example as a case table; the two exact scans against a brute
// force over every split of n; the 32-bit closed form equal to them where its products
// fit and caught where they wrap; the two-number stub caught.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cases.hpp"
#include "process.hpp"
#include "rng.hpp"
#include "stress.hpp"

namespace {

const std::vector<std::string> scans = {"korrin_n", "tavrek_n2"};
const std::vector<std::string> scans_and_closed_form = {"korrin_n", "tavrek_n2", "korrin_int"};

const std::vector<Case>& promotion_cases() {
    static const std::vector<Case> table = {
        // Valid input: the least cost.
        {.name = "no_units", .programs = scans_and_closed_form, .input = "7 3 0 2\n", .output = "0\n"},
        {.name = "four_paid_yield_six", .programs = scans_and_closed_form, .input = "2 3 5 2\n", .output = "8\n"},
        {.name = "every_unit_elsewhere", .programs = scans_and_closed_form, .input = "5 3 7 2\n", .output = "21\n"},
        {.name = "eight_paid_yield_ten", .programs = scans_and_closed_form, .input = "3 10 10 4\n", .output = "24\n"},
        {.name = "three_paid_yield_four", .programs = scans_and_closed_form, .input = "1 100 4 3\n", .output = "3\n"},
        {.name = "offer_pair_dearer_than_elsewhere",
         .programs = scans_and_closed_form,
         .input = "10 4 7 1\n",
         .output = "28\n"},
        {.name = "one_unit_elsewhere", .programs = scans_and_closed_form, .input = "6 4 1 1\n", .output = "4\n"},
        {.name = "one_group_of_a_million",
         .programs = scans_and_closed_form,
         .input = "1 1 1000000 999999\n",
         .output = "999999\n"},
        {.name = "group_test_equality", .programs = scans_and_closed_form, .input = "3 2 3 2\n", .output = "6\n"},
        {.name = "any_white_space", .programs = scans_and_closed_form, .input = "2\n3\t5 \r\n\n 2", .output = "8\n"},
        // Above both start values of the running minimum: the first candidate must count.
        {.name = "least_cost_above_start_values",
         .programs = scans,
         .input = "3000000000000000000 3000000000000000000 1 1\n",
         .output = "3000000000000000000\n"},
        {.name = "largest_cost_of_the_contract",
         .programs = scans,
         .input = "9223372036854775807 9223372036854775807 1 1\n",
         .output = "9223372036854775807\n"},
        // m + 1 wraps to the most negative value, which still means no free unit.
        {.name = "largest_m", .programs = scans, .input = "1 2 3 9223372036854775807\n", .output = "3\n"},
        {.name = "largest_m_32_bits", .programs = {"korrin_int"}, .input = "2 2 5 2147483647\n", .output = "10\n"},

        // The closed form where its products wrap; the scans still print the least cost.
        {.name = "wrapped_product_scans",
         .programs = scans,
         .input = "100000 100000 100000 1\n",
         .output = "5000000000\n"},
        {.name = "wrapped_product",
         .programs = {"korrin_int"},
         .input = "100000 100000 100000 1\n",
         .output = "705032704\n"},
        {.name = "wrapped_product_large_n",
         .programs = {"korrin_int"},
         .input = "3 3 2000000000 1\n",
         .output = "-1294967296\n"},
        {.name = "wrapped_group_test",
         .programs = {"korrin_int"},
         .input = "3 2 1000000001 1000000000\n",
         .output = "-1294967296\n"},

        // Outside the contract, each program's own answer.
        {.name = "negative_n_korrin_n",
         .programs = {"korrin_n"},
         .input = "2 3 -1 2\n",
         .output = "1000000000000000000\n"},
        {.name = "negative_n_tavrek_n2",
         .programs = {"tavrek_n2"},
         .input = "2 3 -1 2\n",
         .output = "2000000000000000000\n"},
        {.name = "negative_n_korrin_int", .programs = {"korrin_int"}, .input = "2 3 -1 2\n", .output = "-2\n"},
        // n < 0 skips the scan, so its divisor is never used.
        {.name = "negative_n_m_zero",
         .programs = {"korrin_n"},
         .input = "2 3 -5 0\n",
         .output = "1000000000000000000\n"},
        {.name = "negative_n_m_minus_one",
         .programs = {"tavrek_n2"},
         .input = "2 3 -5 -1\n",
         .output = "2000000000000000000\n"},
        {.name = "negative_price_korrin_n", .programs = {"korrin_n"}, .input = "-1 5 2 1\n", .output = "-2\n"},
        {.name = "negative_price_tavrek_n2", .programs = {"tavrek_n2"}, .input = "-1 5 2 1\n", .output = "-1\n"},
        {.name = "wrapped_candidate_korrin_n",
         .programs = {"korrin_n"},
         .input = "4000000000000000000 1 3 1\n",
         .output = "-6446744073709551616\n"},
        {.name = "wrapped_candidate_tavrek_n2",
         .programs = {"tavrek_n2"},
         .input = "4000000000000000000 1 3 1\n",
         .output = "3\n"},
        // m = -1 with a <= 0 is answered by the group test, before any division.
        {.name = "m_minus_one_without_division", .programs = {"korrin_int"}, .input = "-2 3 5 -1\n", .output = "-10\n"},

        // The stub.
        {.name = "stub_difference", .programs = {"korrin_ab"}, .input = "5 3 7 9\n", .output = "2 4\n"},
        {.name = "stub_negative_difference", .programs = {"korrin_ab"}, .input = "3 5 1 1\n", .output = "0 2\n"},
        {.name = "stub_equal_prices", .programs = {"korrin_ab"}, .input = "4 4 0 0\n", .output = "0 3\n"},
        {.name = "stub_wrapped_difference",
         .programs = {"korrin_ab"},
         .input = "2147483647 -1 0 0\n",
         .output = "0 2147483646\n"},
        {.name = "stub_wrapped_decrement",
         .programs = {"korrin_ab"},
         .input = "-2147483648 0 0 0\n",
         .output = "0 2147483647\n"},

        // Refused: a division by zero, a quotient beyond 32 bits.
        refusal("m_zero", {"korrin_n"}, "1 2 3 0\n", "m = 0"),
        refusal("m_minus_one", {"tavrek_n2", "korrin_int"}, "2 3 5 -1\n", "m = -1"),
        refusal("quotient_beyond_32_bits", {"korrin_int"}, "1 1 -2147483648 -2\n", "does not fit in 32 bits"),
    };
    return table;
}

CASE_TABLE_TEST(PromotionCases, promotion_cases());

// Tests that cannot be read, on every program: refused before anything is written.
const std::vector<Case>& unreadable_cases() {
    static const std::vector<Case> table = [] {
        std::vector<Case> t;
        const Outcome beyond_32_bits{"", "a: the number does not fit in 32 bits"};
        add_column_rows(
            t, programs_in("promotion"),
            {
                {"empty", "", {{"", "input ends before a"}}},
                {"cut_after_two_numbers", "3 10\n", {{"", "input ends before n"}}},
                {"cut_in_the_last_number", "3 10 10 -", {{"", "input ends before m"}}},
                {"text_for_a_number", "1 2 x 4\n", {{"", "n: expected a number, got 'x'"}}},
                // A number is the whole token: what follows its digits is not cut off.
                {"letters_glued_to_the_last_number", "3 10 10 4x\n", {{"", "m: expected a number, got '4x'"}}},
                {"letters_glued_in_the_middle", "10 3 5abc 2\n", {{"", "n: expected a number, got '5abc'"}}},
                {"sign_glued", "10-3 7 2\n", {{"", "a: expected a number, got '10-3'"}}},
                {"decimal_point", "3 10 10 .5\n", {{"", "m: expected a number, got '.5'"}}},
                {"exponent", "3 10 1e1 4\n", {{"", "n: expected a number, got '1e1'"}}},
                {"hexadecimal_n", "3 10 0x10 4\n", {{"", "n: expected a number, got '0x10'"}}},
                {"non_breaking_space_shown", "3 10 10 4\xc2\xa0\n", {{"", "m: expected a number, got '4\\xc2\\xa0'"}}},
                {"beyond_64_bits", "1 2 9223372036854775808 1\n", {{"", "n: the number does not fit in"}}},
                {"below_64_bits", "-9223372036854775809 2 1 1\n", {{"", "a: the number does not fit in"}}},
                // Columns in declaration order: korrin_n, tavrek_n2, korrin_int, korrin_ab.
                {"beyond_32_bits", "2147483648 1 1 1\n", {{"1\n"}, {"1\n"}, beyond_32_bits, beyond_32_bits}},
            });
        return t;
    }();
    return table;
}

CASE_TABLE_TEST(PromotionUnreadable, unreadable_cases());

struct Offer {
    long long a, b, n, m;
};

std::string offer_input(const Offer& offer) {
    return std::to_string(offer.a) + " " + std::to_string(offer.b) + " " + std::to_string(offer.n) + " " +
           std::to_string(offer.m) + "\n";
}

Offer parse_offer(const std::string& input) {
    Offer offer{};
    std::istringstream(input) >> offer.a >> offer.b >> offer.n >> offer.m;
    return offer;
}

// Valid input only. Every split of n into u units from the offer and n - u bought
// elsewhere; u offer units take the fewest paid units p with p + p / m >= u, found by
// counting up. No cost exceeds n * max(a, b), so none wraps.
std::string least_cost(const std::string& input) {
    const Offer offer = parse_offer(input);
    std::uint64_t best = UINT64_MAX;
    long long paid = 0;
    for (long long u = 0; u <= offer.n; ++u) {
        while (paid + paid / offer.m < u) ++paid;
        const std::uint64_t cost = static_cast<std::uint64_t>(paid) * static_cast<std::uint64_t>(offer.a) +
                                   static_cast<std::uint64_t>(offer.n - u) * static_cast<std::uint64_t>(offer.b);
        best = std::min(best, cost);
    }
    return std::to_string(best) + "\n";
}

// A price up to `limit`: small, anywhere, or at the top, so that costs land both far
// below and far above 10^18.
long long random_price(Rng& rng, long long limit) {
    switch (rng.between_int(0, 2)) {
        case 0: return rng.between(0, std::min(limit, 20LL));
        case 1: return rng.between(0, limit);
        default: return rng.between(std::max(0LL, limit - 20), limit);
    }
}

// Small n, any valid prices (n * max(a, b) <= 2^63 - 1), m on both sides of n.
std::vector<std::string> valid_small_inputs() {
    Rng rng(20261207);
    std::vector<std::string> inputs;
    for (int i = 0; i < 200; ++i) {
        const long long n = rng.chance(1, 20) ? 0 : rng.between(1, 40);
        const long long limit = LLONG_MAX / std::max(n, 1LL);
        inputs.push_back(offer_input({random_price(rng, limit), random_price(rng, limit), n, rng.between(1, 50)}));
    }
    return inputs;
}

TEST(PromotionStress, ScansMatchBruteForce) {
    EXPECT_TRUE(all_agree("promotion_scans", valid_small_inputs(), programs_in("promotion", exact_roles), least_cost));
}

// Valid input on which no step of the closed form wraps:
// (m + 1) * max(a, b) <= 2^31 - 1 and n * max(a, b) <= 2^31 - 1.
std::vector<std::string> no_wrap_inputs() {
    Rng rng(20261208);
    std::vector<std::string> inputs;
    while (inputs.size() < 150) {
        const long long cap =
            std::vector<long long>{20, 5000, INT_MAX}[static_cast<std::size_t>(rng.between_int(0, 2))];
        const long long a = rng.between(0, cap), b = rng.between(0, cap), top = std::max(a, b);
        const long long largest_m = top == 0 ? INT_MAX : INT_MAX / top - 1;
        if (largest_m < 1) continue;
        const long long largest_n = std::min(top == 0 ? INT_MAX : INT_MAX / top, 100000LL);
        const long long n = rng.between(0, rng.chance(1, 4) ? largest_n : std::min(largest_n, 60LL));
        const long long m = rng.between(1, rng.chance(1, 2) ? largest_m : std::min(largest_m, 70LL));
        inputs.push_back(offer_input({a, b, n, m}));
    }
    return inputs;
}

TEST(PromotionStress, ClosedFormMatchesScansWhereNothingWraps) {
    EXPECT_TRUE(all_agree("promotion_no_wrap", no_wrap_inputs(), scans_and_closed_form, least_cost));
}

TEST(PromotionStress, ClosedFormCaughtWhereProductsWrap) {
    Rng rng(20261209);
    std::vector<std::string> inputs;
    for (int i = 0; i < 40; ++i)
        inputs.push_back(offer_input({rng.between(0, INT_MAX), rng.between(0, INT_MAX), rng.between(0, 100000),
                                      rng.between(1, rng.chance(1, 2) ? INT_MAX : 100)}));
    EXPECT_TRUE(caught_somewhere(inputs, "korrin_int", least_cost));
}

// The stub never prints a cost: on valid tests within its 32 bits it is caught.
TEST(PromotionStress, StubCaught) { EXPECT_TRUE(caught_somewhere(no_wrap_inputs(), "korrin_ab", least_cost)); }

}  // namespace
