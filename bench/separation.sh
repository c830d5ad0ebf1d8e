# Separation: every slow program on the test shaped to make it slowest next to the correct
# programs of its problem, raced with them on the same file, and where one is known, a test
# on which it keeps up. A judge who sets the time limit at twice the slowest correct
# program rejects the slow one where its ratio is above 2. Sourced by bench/run after the
# other problems, under its own header; bench/run supplies make_input and separation.
# Each slow run takes at most a few seconds.
mapfile -t range_gap_correct < <(correct_programs range_gap)

input=$(make_input sep_range_gap_whole_10000 range_gap_whole 10000 10000 1)
separation range_gap korrin_n2log "n=q=10000, every query 1..n" "$input" "${range_gap_correct[@]}"

input=$(make_input sep_range_gap_zigzag_1600 range_gap_zigzag 1600 100000 800 1)
separation range_gap korrin_mo "n=1600 q=100000, left ends 1 and 800 in turn, right ends rising" "$input" "${range_gap_correct[@]}"

input=$(make_input sep_range_gap_uniform_50000 range_gap_uniform 50000 300000 1)
separation range_gap tavrek_mo "n=50000 q=300000, both ends uniform" "$input" "${range_gap_correct[@]}"

input=$(make_input sep_range_gap_short_10000 range_gap_short 10000 500000 301 1)
separation range_gap delmot_tl "n=10000 q=500000 different ranges of 250..301 positions" "$input" "${range_gap_correct[@]}"

# At large n: 398790 is the largest n at which all five correct programs are exact
# (delmot_tl takes up to 400005). Long ranges cost delmot_tl only its sweep, its best case.
input=$(make_input sep_range_gap_uniform_398790 range_gap_uniform 398790 1000000 1)
separation range_gap delmot_tl "n=398790 q=1000000, both ends uniform" "$input" "${range_gap_correct[@]}"
input=$(make_input sep_range_gap_398790 range_gap 398790 1000000 1)
separation range_gap delmot_tl "n=398790 q=1000000, random (half short)" "$input" "${range_gap_correct[@]}"

# Where a limit of twice the slowest correct program lets a slow program pass: few
# queries (korrin_n2log sorts once per query), ranges of two or three positions (both Mo
# windows barely move), and a small n where nearly every query repeats an earlier range
# (delmot_tl remembers them).
input=$(make_input sep_range_gap_300000_10 range_gap 300000 10 1)
separation range_gap korrin_n2log "n=300000 q=10, random" "$input" "${range_gap_correct[@]}"
input=$(make_input sep_range_gap_short_398790 range_gap_short 398790 700000 3 1)
separation range_gap korrin_mo "n=398790 q=700000 different ranges of 2..3 positions" "$input" "${range_gap_correct[@]}"
separation range_gap tavrek_mo "n=398790 q=700000 different ranges of 2..3 positions" "$input" "${range_gap_correct[@]}"
input=$(make_input sep_range_gap_200_1000000 range_gap 200 1000000 1)
separation range_gap delmot_tl "n=200 q=1000000, random" "$input" "${range_gap_correct[@]}"

# Groups: each binary search step costs O(n) whatever the requirements; the exact table
# costs O(max_k n^2 log n), and random group counts make max_k close to n.
input=$(make_input groups_10000_10000 groups 10000 10000 1)
separation groups morvane_nqlog "n=q=10000, random" "$input" $(correct_programs groups)
separation groups korrin_nqlog "n=q=10000, random" "$input" $(correct_programs groups)
input=$(make_input groups_1000_1000 groups 1000 1000 1)
separation groups morvane_dp_nnklog "n=q=1000, random" "$input" $(correct_programs groups)

input=$(make_input sep_string_mapping_swap_50000 string_mapping_swap 50000 1)
separation string_mapping pairscan "n=50000, s over a and b, t with a and b swapped" "$input" $(correct_programs string_mapping)
# The generator's tests all answer NO, which pairscan finds within the first few positions.
input="$DATA/sep_pairgen_100000_1.in"
[[ -s $input ]] || "$(program_file pairgen)" 100000 1 >"$input"
separation string_mapping pairscan "pairgen 100000 1 (answer NO)" "$input" $(correct_programs string_mapping)

# Equal MEX: the quadratic sweep costs the same on every shape; the bit-set scan most where
# every MEX is as large as its range.
input=$(make_input equal_mex_80000 equal_mex 80000 random 1)
separation equal_mex hoskan_n2 "n=80000, random" "$input" $(correct_programs equal_mex)
input=$(make_input sep_equal_mex_outward_2000 equal_mex_outward 2000)
separation equal_mex hoskan_bitset "n=2000, p = q, 1 in the middle, growing outward" "$input" $(correct_programs equal_mex)

# The search costs (a - b)^2 on every answered input; the reference answers at once.
input="$DATA/cyclic_array_search_1_-15999.in"
[[ -s $input ]] || echo "1 -15999 0" >"$input"
separation cyclic_array pelliter_tl "a=1 b=-15999 t=0" "$input" $(correct_programs cyclic_array)
unseparated
