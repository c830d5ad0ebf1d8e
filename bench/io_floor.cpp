// io_floor LINES < test: reads every token of the test by formatted extraction, as
// numbers where they are numbers (as the solutions do, streams unsynced and untied),
// and writes LINES lines of one number each.
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    const long long lines = argc > 1 ? std::atoll(argv[1]) : 0;
    long long sum = 0;
    for (;;) {
        long long x;
        if (std::cin >> x) {
            sum += x & 1;
            continue;
        }
        if (std::cin.eof()) break;
        std::cin.clear();
        std::string word;
        if (!(std::cin >> word)) break;
        sum += static_cast<long long>(word.size());
    }
    for (long long i = 0; i < lines; ++i) std::cout << ((sum + i) & 1023) << '\n';
    return 0;
}
