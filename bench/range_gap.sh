# Range minimum gap. Sourced by bench/run, which supplies make_input, floor and bench.
small=$(make_input range_gap_2000_2000 range_gap 2000 2000 1)
floor range_gap "n=2000 q=2000" "$small" 2000
bench range_gap "n=2000 q=2000" korrin_n2log "$small"
