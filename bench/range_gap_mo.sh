# Range minimum gap, the Mo's-order and short/long split programs. Sourced by
# bench/run, which supplies make_input, floor and bench. The tests are the range_gap
# maker's (same names, so bench/range_gap.sh's reference rows are on the same files).
medium=$(make_input range_gap_100000_100000 range_gap 100000 100000 1)
floor range_gap "n=100000 q=100000" "$medium" 100000
for program in korrin_mo tavrek_mo delmot_tl; do
    bench range_gap "n=100000 q=100000" "$program" "$medium"
done

# korrin_mo is left out here: it takes minutes (several times the time limit of a run).
large=$(make_input range_gap_300000_1000000 range_gap 300000 1000000 1)
floor range_gap "n=300000 q=1000000" "$large" 1000000
for program in tavrek_mo delmot_tl; do
    bench range_gap "n=300000 q=1000000" "$program" "$large"
done
