# Equal MEX. Sourced by bench/run, which supplies make_input, floor and bench. Random
# permutations p and q; every program prints one line.
large=$(make_input equal_mex_200199 equal_mex 200199 random 1)
floor equal_mex "n=200199" "$large" 1
bench equal_mex "n=200199" hoskan_ok "$large"
bench equal_mex "n=200199" hoskan_id "$large"

# Quadratic: 80000 is about the largest n it answers within a few seconds.
for n in 20000 80000; do
    input=$(make_input equal_mex_$n equal_mex $n random 1)
    floor equal_mex "n=$n" "$input" 1
    bench equal_mex "n=$n" hoskan_n2 "$input"
done

# Cubic: n = 5049 is its capacity and takes tens of seconds a run.
for n in 1000 5049; do
    input=$(make_input equal_mex_$n equal_mex $n random 1)
    floor equal_mex "n=$n" "$input" 1
    bench equal_mex "n=$n" hoskan_bitset "$input"
done
