// Stress loop: runs several programs on the same inputs and reports the first input
// on which one disagrees with an oracle, saved to a file so it can be replayed.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Expected standard output for an input.
using Oracle = std::function<std::string(const std::string& input)>;
// Maps an output to the form in which two outputs are compared (e.g. sorted lines).
using Normalizer = std::function<std::string(const std::string& output)>;

// The output of a deliverable, which must exit 0 without writing to stderr.
Oracle program_oracle(const std::string& name);

struct Disagreement {
    std::size_t input_index;
    std::string program;
    std::string message;  // what differed, where the input was saved, how to replay it
};

// The first (input, program) whose output differs from the oracle's, or whose run fails.
std::optional<Disagreement> first_disagreement(const std::string& label, const std::vector<std::string>& inputs,
                                               const std::vector<std::string>& programs, const Oracle& oracle,
                                               const Normalizer& normalize = nullptr);

// Success when every program matches the oracle on every input.
testing::AssertionResult all_agree(const std::string& label, const std::vector<std::string>& inputs,
                                   const std::vector<std::string>& programs, const Oracle& oracle,
                                   const Normalizer& normalize = nullptr);

// Judges one output of one input: success when it is a right answer. For problems with
// more than one right output, where no oracle can give the one expected.
using Checker = std::function<testing::AssertionResult(const std::string& input, const std::string& output)>;

// Success when every program runs cleanly on every input and `check` accepts every output.
testing::AssertionResult all_accepted(const std::string& label, const std::vector<std::string>& inputs,
                                      const std::vector<std::string>& programs, const Checker& check);

// Success when `program` runs cleanly everywhere and differs from the oracle on some input:
// the suite would catch it.
testing::AssertionResult caught_somewhere(const std::vector<std::string>& inputs, const std::string& program,
                                          const Oracle& oracle);

// Lines of an output sorted, for programs that may list items in another order.
std::string sorted_lines(const std::string& output);
