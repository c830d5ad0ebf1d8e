// String mapping without any table: every position rescans the earlier ones, in three
// O(n^2) passes. Pairs are listed in order of each letter's first differing position.
#include <cstdlib>
#include <iostream>
#include <string>

#include "skeleton.hpp"

// Position i differs, and no earlier differing position holds the same letter of s.
bool first_differing(const std::string& s, const std::string& t, int i) {
    if (s[i] == t[i]) return false;
    for (int j = 0; j < i; ++j)
        if (s[j] == s[i] && s[j] != t[j]) return false;
    return true;
}

void solve() {
    int n = 0;
    std::string s, t;
    std::cin >> n >> s >> t;
    if (n <= 0) {
        std::cout << "YES\n" << 0 << "\n";
        return;
    }
    // Positions 0 to n - 1 must exist in both words.
    if (s.size() < static_cast<std::size_t>(n) || t.size() < static_cast<std::size_t>(n)) {
        std::cerr << "pairscan: s and t must have at least n letters each\n";
        std::exit(1);
    }
    for (int i = 1; i < n; ++i) {
        if (s[i] == t[i]) continue;
        for (int j = 0; j < i; ++j) {
            if (s[j] == s[i] && s[j] != t[j] && t[j] != t[i]) {
                std::cout << "NO\n";
                return;
            }
        }
    }
    int k = 0;
    for (int i = 0; i < n; ++i)
        if (first_differing(s, t, i)) ++k;
    std::cout << "YES\n" << k << "\n";
    for (int i = 0; i < n; ++i)
        if (first_differing(s, t, i)) std::cout << s[i] << ' ' << t[i] << '\n';
}
