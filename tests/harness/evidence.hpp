// What the tests show of each program. A test that passes leaves a record of what it
// showed, so that one test of the whole run can check that every program of the
// manifest was put through what its role asks for.
#pragma once

#include <string>

enum class Shown {
    in_case_table,  // met the exact expectations of a case table
    agrees,         // matched an oracle (a brute force or the reference) on a stress run
    caught,         // differed from an oracle on some input of a stress run
};

inline const char* shown_name(Shown shown) {
    switch (shown) {
        case Shown::in_case_table: return "in_case_table";
        case Shown::agrees: return "agrees";
        case Shown::caught: return "caught";
    }
    return "?";
}

// Counts for the test under way; kept only if that test passes.
void record_shown(const std::string& program, Shown shown);

// Drops what the test under way has recorded: for tests of the harness itself, whose
// oracles are made wrong on purpose and so show nothing of the programs they run.
void forget_shown();
