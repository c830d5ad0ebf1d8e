// Named test makers for the testmaker tool: each problem's maker file registers a
// command that turns its arguments into one test on standard output.
#pragma once

#include <string>
#include <vector>

struct MakerEntry {
    const char* name;   // first argument of testmaker
    const char* usage;  // the arguments after the name
    // Builds one test; throws std::invalid_argument when the arguments are wrong.
    std::string (*make)(const std::vector<std::string>& args);
};

bool register_maker(const MakerEntry& entry);
const std::vector<MakerEntry>& registered_makers();

// Strict decimal parse for maker arguments; throws std::invalid_argument.
long long maker_number(const std::string& text);

#define REGISTER_MAKER(id, ...) \
    [[maybe_unused]] static const bool registered_maker_##id = register_maker(MakerEntry{__VA_ARGS__})
