/*
 * Builds string-mapping test text: one function writes the length and both words on three lines, a
 * random generator draws s and t from a given alphabet, optionally through a fixed per-letter
 * image, and a registered maker parses command-line arguments, takes a prefix of its letter list
 * and seeds the generator.
 */
#include "string_mapping.hpp"

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "registry.hpp"

// n is taken from s alone; t is written as given.
std::string string_mapping_input(const std::string& s, const std::string& t) {
    return std::to_string(s.size()) + "\n" + s + "\n" + t + "\n";
}

std::string random_string_mapping_test(Rng& rng, int n, const std::string& alphabet, bool consistent) {
    const int last = static_cast<int>(alphabet.size()) - 1;
    const auto letter = [&] { return alphabet[static_cast<std::size_t>(rng.between_int(0, last))]; };
    // The image is drawn before the words, so one seed yields different words under yes and any.
    std::map<char, char> image;
    if (consistent)
        for (char c : alphabet) image[c] = letter();
    std::string s, t;
    for (int i = 0; i < n; ++i) {
        const char c = letter();
        s += c;
        // Keep some positions equal so that agreeing positions are mixed in.
        t += consistent ? (rng.chance(1, 3) ? c : image[c]) : letter();
    }
    return string_mapping_input(s, t);
}

namespace {
std::string make_string_mapping(const std::vector<std::string>& args) {
    static const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    if (args.size() != 4 || (args[2] != "yes" && args[2] != "any"))
        throw std::invalid_argument("expected N LETTERS yes|any SEED");
    // Parsed as long long so the range check runs before narrowing to int.
    const long long n = maker_number(args[0]), size = maker_number(args[1]), seed = maker_number(args[3]);
    if (n < 1 || n > 100000000 || size < 1 || size > static_cast<long long>(letters.size()))
        throw std::invalid_argument("need 1 <= N and 1 <= LETTERS <= 62");
    Rng rng(static_cast<std::uint64_t>(seed));
    // LETTERS 3 keeps "abc", the first three letters of the list.
    return random_string_mapping_test(rng, static_cast<int>(n), letters.substr(0, static_cast<std::size_t>(size)),
                                      args[2] == "yes");
}
}  // namespace

REGISTER_MAKER(string_mapping, "string_mapping",
               "N LETTERS yes|any SEED  (first LETTERS of a-z A-Z 0-9; yes: answer YES by construction)",
               make_string_mapping);
