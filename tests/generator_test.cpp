// The string-mapping test generator: its refusals, the form and answer of what it
// writes, one pinned test, and the testlib stand-in's range mapping and seeding.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>

#include "cases.hpp"
#include "process.hpp"
#include "testlib.h"

namespace {

const std::vector<Case>& pairgen_cases() {
    static const std::vector<Case> table = {
        // Any change of the random stream changes every user's tests: this must fail then.
        {.name = "pinned_8_1",
         .programs = {"pairgen"},
         .input = "",
         .output = "8\nbbacbaab\nbcaabcba\n",
         .args = {"8", "1"}},
        refusal("no_arguments", {"pairgen"}, "", "usage: pairgen N"),
        // No pair shorter than two letters has the answer NO, so these would never end.
        refusal("n_1", {"pairgen"}, "", "n must be", {"1", "5"}),
        refusal("n_0", {"pairgen"}, "", "n must be", {"0"}),
        refusal("negative_n", {"pairgen"}, "", "n must be", {"-4"}),
        refusal("not_a_number", {"pairgen"}, "", "n must be", {"abc"}),
        refusal("empty_argument", {"pairgen"}, "", "n must be", {""}),
        refusal("beyond_int", {"pairgen"}, "", "n must be", {"4294967298"}),
    };
    return table;
}

CASE_TABLE_TEST(PairgenCases, pairgen_cases());

std::string pairgen(const std::vector<std::string>& args) {
    const RunResult result = run_program("pairgen", "", args, 300, no_leak_check_env());
    EXPECT_TRUE(result.exited_ok()) << "pairgen " << testing::PrintToString(args) << ": " << result.describe();
    EXPECT_EQ(result.err, "");
    return result.out;
}

struct PairTest {
    std::string n_line, s, t;
};

// Splits a pair test into its three lines; fails unless there are exactly three.
testing::AssertionResult three_lines(const std::string& text, PairTest& test) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(text.substr(from, at - from));
    if (lines.size() != 3 || from != text.size())
        return testing::AssertionFailure() << "not three newline-ended lines: " << testing::PrintToString(text);
    test = {lines[0], lines[1], lines[2]};
    return testing::AssertionSuccess();
}

// The answer is NO: two differing positions hold the same letter of s and different letters of t.
bool has_conflict(const PairTest& test) {
    const std::string& s = test.s;
    const std::string& t = test.t;
    for (std::size_t i = 0; i < s.size(); ++i)
        for (std::size_t j = i + 1; j < s.size(); ++j)
            if (s[i] != t[i] && s[j] != t[j] && s[i] == s[j] && t[i] != t[j]) return true;
    return false;
}

void expect_pair_test(const std::string& text, int n, const std::string& label) {
    PairTest test;
    ASSERT_TRUE(three_lines(text, test)) << label;
    EXPECT_EQ(test.n_line, std::to_string(n)) << label;
    EXPECT_EQ(test.s.size(), static_cast<std::size_t>(n)) << label;
    EXPECT_EQ(test.t.size(), static_cast<std::size_t>(n)) << label;
    EXPECT_EQ((test.s + test.t).find_first_not_of("abc"), std::string::npos) << label << ": letters other than a, b, c";
    EXPECT_TRUE(has_conflict(test)) << label << ": answer is not NO\n" << text;
}

TEST(Pairgen, WritesANoTestOfNLettersForEveryN) {
    for (int n = 2; n <= 200; n += n < 20 ? 1 : 9) {
        const std::vector<std::string> args = {std::to_string(n), std::to_string(n % 4 + 1)};
        expect_pair_test(pairgen(args), n, "n = " + args[0] + ", second argument " + args[1]);
    }
}

TEST(Pairgen, NTwoIsOneLetterTwiceAgainstTheOtherTwo) {
    std::set<std::string> seen;
    for (int second = 1; second <= 30; ++second) {
        const std::string text = pairgen({"2", std::to_string(second)});
        PairTest test;
        ASSERT_TRUE(three_lines(text, test));
        ASSERT_EQ(test.s.size(), 2u);
        ASSERT_EQ(test.t.size(), 2u);
        EXPECT_EQ(test.s[0], test.s[1]) << text;
        EXPECT_NE(test.t[0], test.t[1]) << text;
        EXPECT_EQ(std::set<char>({test.s[0], test.t[0], test.t[1]}).size(), 3u) << text;
        seen.insert(test.s + test.t);
    }
    EXPECT_EQ(seen.size(), 6u) << "the six NO pairs of n = 2 should all turn up in 30 streams";
}

TEST(Pairgen, FirstArgumentIsReadAsAtoiReadsIt) {
    const std::vector<std::pair<std::string, int>> forms = {{"007", 7}, {"12x", 12}, {" 5", 5}, {"+9", 9}, {"3.9", 3}};
    for (const auto& [argument, n] : forms)
        expect_pair_test(pairgen({argument}), n, "first argument '" + argument + "'");
}

TEST(Pairgen, SameCommandLineSameTest) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"8", "1"}, {"57", "x", "y z"}, {"2"}})
        EXPECT_EQ(pairgen(args), pairgen(args)) << testing::PrintToString(args);
}

TEST(Pairgen, EveryArgumentSelectsTheStream) {
    const std::vector<std::vector<std::string>> command_lines = {
        {"8", "1"}, {"8", "2"}, {"8"}, {"08", "1"}, {"8", "12"}, {"8", "1", "2"}, {"8", "1", ""}, {"8", "", "1"}};
    std::map<std::string, std::string> first_with;
    for (const auto& args : command_lines) {
        const std::string text = pairgen(args);
        EXPECT_EQ(text.substr(0, 2), "8\n");
        const auto [at, fresh] = first_with.emplace(text, testing::PrintToString(args));
        EXPECT_TRUE(fresh) << testing::PrintToString(args) << " writes the same test as " << at->second;
    }
}

// The largest n of the range needs about 8 GB: with less, pairgen says so before its first
// line rather than failing in the middle of a draw. The address sanitizer reserves far more
// address space than the limit allows, so this runs in the release build only.
TEST(PairgenMemory, TestBeyondMemoryIsRefusedBeforeAnyOutput) {
    if (built_with_address_sanitizer()) GTEST_SKIP() << "needs a run without the address sanitizer";
    const RunResult result = run_program_under_limit("pairgen", "-v 100000", "", {"2147483647", "1"});
    EXPECT_EQ(result.signal, 0) << result.describe();
    EXPECT_EQ(result.status, 1) << result.describe();
    EXPECT_NE(result.err.find("pairgen: not enough memory for two words of n letters and their copies, n = 2147483647"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(result.out, "");
}

TEST(TestlibStandIn, NextCoversTheClosedRangeEvenly) {
    char name[] = "gen", seed[] = "1";
    char* argv[] = {name, seed};
    registerGen(2, argv, 1);
    std::map<int, int> seen;
    for (int i = 0; i < 30000; ++i) ++seen[rnd.next(0, 2)];
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.begin()->first, 0);
    EXPECT_EQ(seen.rbegin()->first, 2);
    for (const auto& [value, count] : seen) EXPECT_NEAR(count, 10000, 500) << value;
    // The widest range must not overflow, and a one-value range gives that value.
    for (int i = 0; i < 10; ++i) (void)rnd.next(INT_MIN, INT_MAX);
    EXPECT_EQ(rnd.next(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(rnd.next(-7, -7), -7);
}

TEST(TestlibStandIn, SeedIgnoresTheProgramPath) {
    char path_a[] = "/one/gen", path_b[] = "gen", n[] = "8", second[] = "1";
    char* argv_a[] = {path_a, n, second};
    char* argv_b[] = {path_b, n, second};
    registerGen(3, argv_a, 1);
    const int first = rnd.next(0, 1000000);
    registerGen(3, argv_b, 1);
    EXPECT_EQ(rnd.next(0, 1000000), first);
}

}  // namespace
