// The harness itself: the process runner and the exact range mapping of Rng.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "brute_force.hpp"
#include "evidence.hpp"
#include "process.hpp"
#include "range_gap.hpp"
#include "rng.hpp"
#include "stress.hpp"

namespace {

// One shell run reads stdin through cat, writes to stderr and exits 3, so input passing, both
// captured streams and a non-zero status are checked together.
TEST(RunProcess, PassesInputAndCapturesBothStreamsAndStatus) {
    const RunResult result = run_process("/bin/sh", {"-c", "cat; echo oops >&2; exit 3"}, "hello\n");
    EXPECT_EQ(result.out, "hello\n");
    EXPECT_EQ(result.err, "oops\n");
    EXPECT_EQ(result.status, 3);
}

TEST(RunProcess, LargeInputAndOutputDoNotDeadlock) {
    const std::string input(8 << 20, 'x');  // larger than any pipe buffer in both directions
    // cat writes while it reads; a runner that wrote all input before reading any output would
    // block once both pipes were full.
    const RunResult result = run_process("/bin/cat", {}, input);
    EXPECT_TRUE(result.exited_ok());
    EXPECT_EQ(result.out.size(), input.size());
}

TEST(RunProcess, ProgramThatIgnoresItsInputIsNotAnError) {
    // echo never reads its stdin, so the runner must not treat the unread input, or the closed
    // pipe that follows, as an error.
    const RunResult result = run_process("/bin/sh", {"-c", "echo done"}, std::string(4 << 20, '1'));
    EXPECT_TRUE(result.exited_ok());
    EXPECT_EQ(result.out, "done\n");
}

TEST(RunProcess, HangingProgramIsKilled) {
    // With a limit of 0.5 the 30-second sleep must be stopped and flagged timed_out, which is not
    // a clean exit.
    const RunResult result = run_process("/bin/sleep", {"30"}, "", 0.5);
    EXPECT_TRUE(result.timed_out);
    EXPECT_FALSE(result.exited_ok());
}

TEST(RunProcess, SignalIsReported) {
    // The shell sends SIGSEGV to itself; it must appear as signal 11, not as an exit status.
    const RunResult result = run_process("/bin/sh", {"-c", "kill -SEGV $$"}, "");
    EXPECT_EQ(result.signal, 11);
}

TEST(Rng, SameSeedSameStreamAndPinnedValues) {
    Rng a(42), b(42);
    // Two generators built from the same seed must draw identical sequences.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.between(-5, 5), b.between(-5, 5));
    // Every random test is drawn through these mappings: they must give the same values
    // with every compiler and library, or the tests of a seed change without a word.
    Rng rng(42);
    std::vector<std::int64_t> small;
    for (int i = 0; i < 6; ++i) small.push_back(rng.between(-5, 5));
    EXPECT_EQ(small, (std::vector<std::int64_t>{-3, -5, 4, 4, 0, -1}));
    // The full int64 range, whose width of 2^64 values does not fit in int64.
    EXPECT_EQ(rng.between(INT64_MIN, INT64_MAX), 1375579315383837728);
    EXPECT_EQ(rng.between(0, 999999999999), 960102566144);
    std::string chances;
    for (int i = 0; i < 8; ++i) chances += rng.chance(1, 3) ? '1' : '0';
    EXPECT_EQ(chances, "00011010");
    // A permutation holds the values 1 to n, as the next-but-one test confirms.
    EXPECT_EQ(rng.permutation(8), (std::vector<int>{1, 5, 3, 4, 6, 8, 2, 7}));
}

TEST(Rng, BetweenCoversTheClosedRangeEvenly) {
    Rng rng(7);
    std::map<std::int64_t, int> seen;
    // 60000 draws over 6 values expect 10000 of each; 600 is the allowed deviation.
    for (int i = 0; i < 60000; ++i) ++seen[rng.between(-1, 4)];
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, -1);
    EXPECT_EQ(seen.rbegin()->first, 4);
    for (const auto& [value, count] : seen) EXPECT_NEAR(count, 10000, 600) << value;
    // The extreme ranges must not overflow.
    const std::int64_t lo = INT64_MIN, hi = INT64_MAX;
    for (int i = 0; i < 10; ++i) (void)rng.between(lo, hi);
    // A range of one value must return that value, even at the top of int64.
    EXPECT_EQ(rng.between(hi, hi), hi);
}

TEST(Rng, PermutationHoldsEveryValueOnce) {
    Rng rng(1);
    std::vector<int> p = rng.permutation(1000);
    std::sort(p.begin(), p.end());
    // After sorting, position i must hold i + 1, so the permutation is exactly 1 to 1000 with no
    // repeat and no gap.
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(p[static_cast<std::size_t>(i)], i + 1);
}

TEST(ProgramList, KnowsTheDeliverables) {
    // Unknown names make program_path throw runtime_error rather than return a path.
    EXPECT_NO_THROW(program_path("korrin_n2log"));
    EXPECT_THROW(program_path("no_such_program"), std::runtime_error);
}

TEST(Stress, ReportsTheFirstDisagreementWithAReplayableInput) {
    const std::vector<std::string> inputs = {"2 1\n1 2\n1 2\n", "3 1\n3 1 2\n1 3\n", "3 1\n1 3 2\n1 2\n"};
    // An oracle that is wrong on the third input only.
    const Oracle skewed = [](const std::string& input) {
        return input == "3 1\n1 3 2\n1 2\n" ? std::string("1\n") : range_gap_brute_force(input);
    };
    // The oracle agrees on the first two inputs, so the reported index must be 2, the skewed one.
    const auto found = first_disagreement("harness_self_check", inputs, {"korrin_n2log"}, skewed);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->input_index, 2u);
    EXPECT_EQ(found->program, "korrin_n2log");
    EXPECT_NE(found->message.find("replay: ./run korrin_n2log < "), std::string::npos) << found->message;
    // The skewed oracle makes the program differ on input 2, so it is caught. Against the true
    // brute force it matches everywhere, so caught_somewhere fails.
    EXPECT_TRUE(caught_somewhere(inputs, "korrin_n2log", skewed));
    EXPECT_FALSE(caught_somewhere(inputs, "korrin_n2log", range_gap_brute_force));
    forget_shown();
}

// A checker in place of an oracle: the first output it rejects is reported the same way.
TEST(Stress, ReportsTheFirstOutputTheCheckerRejects) {
    const std::vector<std::string> inputs = {"2 1\n1 2\n1 2\n", "3 1\n1 3 2\n1 2\n"};
    // The checker accepts only "1\n". The expected report at index 1 means the first input's
    // output passes and the second's is rejected.
    const Checker one_line = [](const std::string&, const std::string& out) {
        return out == "1\n" ? testing::AssertionSuccess() : testing::AssertionFailure() << "expected 1";
    };
    const testing::AssertionResult accepted = all_accepted("harness_checker", inputs, {"korrin_n2log"}, one_line);
    EXPECT_FALSE(accepted);
    EXPECT_NE(std::string(accepted.message()).find("korrin_n2log disagrees on input 1"), std::string::npos)
        << accepted.message();
    // The checker's own failure text must be carried into the message after the disagreement line.
    EXPECT_NE(std::string(accepted.message()).find("expected 1"), std::string::npos) << accepted.message();
}

}  // namespace
