// Brute forces the stress runs compare programs with: each takes a whole test as its
// programs read it and gives the exact expected output, by the most direct method.
#pragma once

#include <string>

// The contract's answers for a test, by checking every pair of every range (l = r
// has no contract answer and is not allowed here).
std::string range_gap_brute_force(const std::string& input);

// The answer to every query by trying every split of the n people (n <= 10) into
// non-empty groups.
std::string groups_brute_force(const std::string& input);

// How a YES answer lists its pairs: by ascending letter code, or by each letter's
// first differing position.
enum class PairOrder { by_letter, by_first_difference };

// The answer for a test (n at most the length of both words; letters of codes 0 to 127).
std::string string_mapping_answer(const std::string& input, PairOrder order);
