# Cyclic ±1 array. Sourced by bench/run, which supplies floor and bench. The tests are
# three numbers each, written straight to the bench data folder.
cyclic_input() {
    local file="$DATA/cyclic_array_$1.in"
    [[ -s $file ]] || echo "$2" >"$file"
    echo "$file"
}

# The array of 2 * 10^7 elements, and the length alone at a - b = 10^18.
array=$(cyclic_input array_1e7 "10000000 0 1")
floor cyclic_array "a-b=10^7 t=1" "$array" 20000000
bench cyclic_array "a-b=10^7 t=1" pelliter_ok "$array"
length=$(cyclic_input length_1e18 "1000000000000000000 0 0")
floor cyclic_array "a-b=10^18 t=0" "$length" 1
bench cyclic_array "a-b=10^18 t=0" pelliter_ok "$length"

# The search on answered inputs: its cost grows as (a - b)^2.
for half in 1000 2000 4000 8000; do
    search=$(cyclic_input search_$half "$half -$half 1")
    floor cyclic_array "a-b=$((2 * half)) t=1" "$search" $((4 * half))
    bench cyclic_array "a-b=$((2 * half)) t=1" pelliter_tl "$search"
done
