// What the range-gap test files share: permutations of telling shapes, each program's
// own answer to a query with l = r, rows of answers for case tables, small random tests,
// and korrin_n2log as the oracle where the brute force is too slow.
#pragma once

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cases.hpp"
#include "range_gap.hpp"
#include "rng.hpp"
#include "stress.hpp"

// 1..n in increasing order.
inline std::vector<int> identity(int n) {
    std::vector<int> values;
    for (int v = 1; v <= n; ++v) values.push_back(v);
    return values;
}

// Runs of values stride apart: 1, 1 + stride, .. up to n, then 2, 2 + stride, .., and
// last stride, 2 stride, ..; neighbouring positions differ by stride except where one run
// gives way to the next. For n = L m and stride m, position L b + j holds j m + b + 1.
inline std::vector<int> strided(int n, int stride) {
    std::vector<int> values;
    for (int start = 1; start <= stride; ++start)
        for (int v = start; v <= n; v += stride) values.push_back(v);
    return values;
}

// The values `front` first, then the others of 1..n in increasing order.
inline std::vector<int> front_then_ascending(int n, const std::vector<int>& front) {
    std::vector<int> values = front;
    std::vector<char> placed(static_cast<std::size_t>(n) + 1);
    for (int v : front) placed[static_cast<std::size_t>(v)] = 1;
    for (int v = 1; v <= n; ++v)
        if (!placed[static_cast<std::size_t>(v)]) values.push_back(v);
    return values;
}

// `count` swaps, each of two positions drawn at random (perhaps the same one).
inline void swap_random_pairs(Rng& rng, std::vector<int>& values, int count) {
    const int last = static_cast<int>(values.size()) - 1;
    for (int s = 0; s < count; ++s) {
        const int i = rng.between_int(0, last);
        const int j = rng.between_int(0, last);
        std::swap(values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(j)]);
    }
}

// What `program` prints for a query with l = r on a test of n values. The contract has no
// such query; each program prints the value its minimum starts from.
inline std::string single_answer(const std::string& program, int n) {
    const auto round_up = [n](std::int64_t block) { return std::to_string((n + block - 1) / block * block); };
    if (program == "korrin_n2log") return std::to_string(n);
    if (program == "korrin_main") return round_up(550);  // n padded to whole value blocks
    if (program == "korrin_mo") return round_up(800);    // n padded to whole blocks
    if (program == "tavrek_mo") return std::to_string(std::int64_t{n} + 1);
    if (program == "delmot_tl") return "2147483647";
    if (program == "korrin_new_ok" || program == "korrin_ok" || program == "korrin_ok_speed") return "1000000228";
    if (program == "tavrek_new_ok") return "2000000000";
    throw std::invalid_argument("no answer to l = r is known for " + program + ": add it to single_answer");
}

// One input and its answers, one line each; "-" stands for each program's single_answer.
struct AnswerRow {
    std::string name;
    std::string input;
    std::vector<std::string> answers;
};

// The cases of `rows` for the programs `columns` (through add_column_rows).
inline void add_answer_rows(std::vector<Case>& table, const std::vector<std::string>& columns,
                            const std::vector<AnswerRow>& rows) {
    std::vector<InputRow> input_rows;
    for (const AnswerRow& row : rows) {
        int n = 0;
        std::istringstream(row.input) >> n;
        InputRow input_row{row.name, row.input, {}};
        for (const std::string& program : columns) {
            std::string output;
            for (const std::string& answer : row.answers)
                output += (answer == "-" ? single_answer(program, n) : answer) + "\n";
            input_row.outcomes.push_back({output});
        }
        input_rows.push_back(std::move(input_row));
    }
    add_column_rows(table, columns, input_rows);
}

// `count` random tests, each of 2 to max_n values and 1 to max_q queries.
inline std::vector<std::string> small_random_tests(Rng& rng, int count, int max_n, int max_q) {
    std::vector<std::string> tests;
    for (int i = 0; i < count; ++i) {
        const int n = rng.between_int(2, max_n);
        const int q = rng.between_int(1, max_q);
        tests.push_back(random_range_gap_test(rng, n, q));
    }
    return tests;
}

// korrin_n2log sorts each range afresh: the oracle for tests too large for the brute force.
inline const Oracle& korrin_n2log_oracle() {
    static const Oracle oracle = program_oracle("korrin_n2log");
    return oracle;
}
