# Range minimum gap. Sourced by bench/run, which supplies make_input, floor and bench.
small=$(make_input range_gap_2000_2000 range_gap 2000 2000 1)
floor range_gap "n=2000 q=2000" "$small" 2000
bench range_gap "n=2000 q=2000" korrin_n2log "$small"

# korrin_main, the reference, and the four offline sweeps (O(n log^2 n + q log n) and
# O(630 n + q log q)). korrin_main: O((N / 550) (1100000 + 550^2 + q)) for n padded to N; each
# block walks all 1100000 positions, even on the small test. The largest test is at its capacity.
bench range_gap "n=2000 q=2000" korrin_main "$small"
for size in "300000 1000000" "1100000 1100000"; do
    read -r n q <<<"$size"
    input=$(make_input "range_gap_${n}_${q}" range_gap "$n" "$q" 1)
    floor range_gap "n=$n q=$q" "$input" "$q"
    for program in korrin_main korrin_new_ok tavrek_new_ok korrin_ok korrin_ok_speed; do
        bench range_gap "n=$n q=$q" "$program" "$input"
    done
done
