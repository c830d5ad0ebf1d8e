// Solution skeleton: the stream set-up and the two entry shapes that call solve().
// A program built on it supplies solve() and nothing else of its start-up.
#pragma once

// Unsyncs the standard streams from C stdio and unties input and output.
void fast_io();

// One test: reads standard input, writes the answers to standard output.
void solve();
