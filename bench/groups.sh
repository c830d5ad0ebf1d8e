# Groups. Sourced by bench/run, which supplies make_input, floor and bench. The tests
# are the groups maker's: random requirements, q group counts drawn from 1..n.
large=$(make_input groups_1000000_1000000 groups 1000000 1000000 1)
floor groups "n=1000000 q=1000000" "$large" 1000000
bench groups "n=1000000 q=1000000" morvane_main "$large"

# The binary searches cost O(n log n) per query.
for size in 2000 5000; do
    input=$(make_input "groups_${size}_${size}" groups "$size" "$size" 1)
    floor groups "n=$size q=$size" "$input" "$size"
    for program in morvane_main morvane_nqlog morvane_nqlog_greedy korrin_nqlog; do
        bench groups "n=$size q=$size" "$program" "$input"
    done
done

# The exact table costs O(max_k n^2 log n); random queries make max_k close to n.
for size in 500 1000; do
    input=$(make_input "groups_${size}_${size}" groups "$size" "$size" 1)
    floor groups "n=$size q=$size" "$input" "$size"
    bench groups "n=$size q=$size" morvane_main "$input"
    bench groups "n=$size q=$size" morvane_dp_nnklog "$input"
done
