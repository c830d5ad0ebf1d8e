# The overhead of ./run: a small test run through ./run, warm (bench/run has built
# everything, so there is nothing to install or build), and by the program's file directly;
# the difference is what ./run adds to each call. Sourced by bench/run under its own
# header; bench/run supplies measure and program_file. A run takes milliseconds, so each
# figure is the median of at least 20 runs.
overhead_runs=$((BENCH_RUNS > 20 ? BENCH_RUNS : 20))
input="$DATA/overhead_pairgen_8_1.in"
[[ -s $input ]] || "$(program_file pairgen)" 8 1 >"$input"
read -r direct _ < <(BENCH_RUNS=$overhead_runs measure "$(program_file main)" "$input")
read -r through _ < <(BENCH_RUNS=$overhead_runs measure "$BENCH_ROOT/run" "$input" main)
echo "| how | program | test | median s | overhead s |"
echo "|---|---|---|---:|---:|"
awk -v d="$direct" -v t="$through" 'BEGIN {
    printf "| directly | main | pairgen 8 1 | %.3f | - |\n", d
    printf "| ./run main | main | pairgen 8 1 | %.3f | %.3f |\n", t, t - d
}'
