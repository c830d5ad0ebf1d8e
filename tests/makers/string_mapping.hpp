// Random string-mapping tests and an answer computed independently of the solutions.
#pragma once

#include <string>

#include "rng.hpp"

// The test text: n, s and t on three lines.
std::string string_mapping_input(const std::string& s, const std::string& t);

// Two words of n letters from `alphabet`. With `consistent`, every letter of s is sent
// to one letter of its own (chosen once) at the positions where t differs, so the
// answer is YES; otherwise t is drawn freely and the answer is usually NO for longer words.
std::string random_string_mapping_test(Rng& rng, int n, const std::string& alphabet, bool consistent);

// How a YES answer lists its pairs: by ascending letter code, or by each letter's
// first differing position.
enum class PairOrder { by_letter, by_first_difference };

// The answer for a test (n at most the length of both words; letters of codes 0 to 127).
std::string string_mapping_answer(const std::string& input, PairOrder order);
