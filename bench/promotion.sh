# Promotion cost. Sourced by bench/run, which supplies DATA, floor and bench.
# The two scans are linear in n; the closed form and the stub take constant time.

# promotion_input N: $DATA/promotion_N.in, one test of four numbers (a = 3, b = 10, m = 4).
promotion_input() {
    local file="$DATA/promotion_$1.in"
    [[ -s $file ]] || echo "3 10 $1 4" >"$file"
    echo "$file"
}

for n in 10000000 100000000; do
    input=$(promotion_input "$n")
    floor promotion "n=$n" "$input" 1
    bench promotion "n=$n" korrin_n "$input"
    bench promotion "n=$n" tavrek_n2 "$input"
done
largest=$(promotion_input 100000000)
bench promotion "n=100000000" korrin_int "$largest"
bench promotion "n=100000000" korrin_ab "$largest"
