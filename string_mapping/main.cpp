// String mapping, the reference: one ordered map from each letter of s to the letter of
// t it meets. Stops at the first position that contradicts the map.
#include <cassert>
#include <iostream>
#include <map>
#include <string>

#include "checked_io.hpp"
#include "words.hpp"

int main() {
    const int n = read<int>({"n"});
    const std::string s = read_letters({"s"}, n), t = read_letters({"t"}, n);
    // Positions 0 to n - 1 must exist in both words.
    if (n > 0 && (s.size() < static_cast<std::size_t>(n) || t.size() < static_cast<std::size_t>(n)))
        refuse("s and t must have at least n letters each");
    std::map<char, char> mapping;
    for (int i = 0; i < n; ++i) {
        if (s[i] == t[i]) continue;
        const auto found = mapping.find(s[i]);
        if (found == mapping.end()) {
            mapping[s[i]] = t[i];
        } else if (found->second != t[i]) {
            std::cout << "NO\n";
            return 0;
        }
    }
    std::cout << "YES\n" << mapping.size() << "\n";
    for (const auto& [key, letter] : mapping) {
        assert(key != letter);  // only differing positions are recorded
        std::cout << key << ' ' << letter << '\n';
    }
    return 0;
}
