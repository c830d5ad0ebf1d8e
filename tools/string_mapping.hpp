// Random string-mapping tests.
#pragma once

#include <string>

#include "rng.hpp"

// The test text: n, s and t on three lines.
std::string string_mapping_input(const std::string& s, const std::string& t);

// Two words of n letters from `alphabet`. With `consistent`, every letter of s is sent
// to one letter of its own (chosen once) at the positions where t differs, so the
// answer is YES; otherwise t is drawn freely and the answer is usually NO for longer words.
std::string random_string_mapping_test(Rng& rng, int n, const std::string& alphabet, bool consistent);
