# Shared by the benchmark scripts (bench/<problem>.sh): builds the release
# configuration, makes test files with the test makers, and times whole program runs.
# Source it; every function prints to standard output.
#
# Times: hyperfine (Debian package "hyperfine") where installed, else /usr/bin/time;
# each figure is the median of BENCH_RUNS runs (default 3). Peak memory is the
# maximum resident set size of one run, from /usr/bin/time. A run longer than
# BENCH_TIMEOUT seconds (default 120) is stopped and shown as "> limit".

set -euo pipefail

BENCH_ROOT=$(CDPATH= cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd) &&
    [[ -f $BENCH_ROOT/scripts/lib.sh ]] ||
    { echo "bench: could not find the checkout (too many processes?)" >&2; exit 1; }
BUILD="$BENCH_ROOT/build/release"
DATA="$BENCH_ROOT/build/bench-data"
BENCH_RUNS=${BENCH_RUNS:-3}
BENCH_TIMEOUT=${BENCH_TIMEOUT:-120}
FLOOR_SECONDS=""

# The build folder's lock, as ./run and ./check take it (scripts/lib.sh): exclusive to
# build, then shared while the programs are timed, so that no ./run or ./check rebuilds
# one meanwhile; a ./run whose program is up to date still runs at once.
me=bench/run
root=$BENCH_ROOT
source "$BENCH_ROOT/scripts/lib.sh"

bench_setup() {
    local lock=$BENCH_ROOT/build/.release.lock
    mkdir -p "$BENCH_ROOT/build" "$DATA"
    open_lock 9 "$lock"
    take_lock 9 "$lock" -x build/release
    say_holder "$lock" "bench/run (pid $$), which is building build/release"
    [[ -f $BUILD/build.ninja ]] && belongs_here "$BUILD" || configure release >&2
    child -C "$BENCH_ROOT" -s cmake --build --preset release >&2
    say_holder "$lock" "bench/run (pid $$), which is timing the programs of build/release"
    take_lock 9 "$lock" -s build/release
    if ! command -v hyperfine >/dev/null; then
        echo "(hyperfine not installed: timing with /usr/bin/time, 10 ms resolution)" >&2
    fi
}

# make_input NAME MAKER ARGS...: $DATA/NAME.in from `testmaker MAKER ARGS...`, made once.
make_input() {
    local name=$1
    shift
    local file="$DATA/$name.in"
    if [[ ! -s $file ]]; then
        "$BUILD/tools/testmaker" "$@" >"$file.tmp"
        mv "$file.tmp" "$file"
    fi
    echo "$file"
}

program_file() {
    local relative
    relative=$(grep "^$1 " "$BUILD/programs.txt" | cut -d' ' -f2)
    [[ -n $relative ]] || { echo "bench: no program $1" >&2; return 1; }
    echo "$BUILD/$relative"
}

# measure FILE INPUT [ARGS...]: prints "median_seconds peak_kib"; the median is
# "timeout" when one run takes longer than BENCH_TIMEOUT, "failed" when it exits non-zero.
measure() {
    local file=$1 input=$2
    shift 2
    local peak_file status=0
    peak_file=$(mktemp)
    # A first run under the time limit gives the peak memory and tells whether it finishes.
    timeout "$BENCH_TIMEOUT" /usr/bin/time -f '%M' -o "$peak_file" "$file" "$@" <"$input" >/dev/null 2>/dev/null || status=$?
    local peak
    peak=$(tail -1 "$peak_file")
    rm -f "$peak_file"
    if [[ $status -eq 124 ]]; then
        echo "timeout -"
        return 0
    elif [[ $status -ne 0 ]]; then
        echo "failed -"
        return 0
    fi
    local median
    if command -v hyperfine >/dev/null; then
        local csv
        csv=$(mktemp)
        hyperfine --runs "$BENCH_RUNS" --style none --export-csv "$csv" \
            "$(printf '%q ' "$file" "$@") < $(printf '%q' "$input") > /dev/null" >/dev/null 2>&1
        median=$(awk -F, 'NR == 2 { print $4 }' "$csv")
        rm -f "$csv"
    else
        # Each run's time into a file of its own: the program's redirections would take
        # /dev/stdout with them.
        local times=() run elapsed
        elapsed=$(mktemp)
        for ((run = 0; run < BENCH_RUNS; run++)); do
            /usr/bin/time -f '%e' -o "$elapsed" "$file" "$@" <"$input" >/dev/null 2>/dev/null
            times+=("$(tail -1 "$elapsed")")
        done
        rm -f "$elapsed"
        median=$(printf '%s\n' "${times[@]}" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    fi
    echo "$median $peak"
}

table_header() {
    echo "| problem | test | program | median s | peak MiB | x I/O floor |"
    echo "|---|---|---|---:|---:|---:|"
}

# floor PROBLEM TEST INPUT LINES: times the I/O floor on INPUT (writing LINES lines)
# and keeps it for the ratios of the rows that follow.
floor() {
    local problem=$1 test=$2 input=$3 lines=$4
    read -r median peak < <(measure "$BUILD/tools/io_floor" "$input" "$lines")
    FLOOR_SECONDS=$median
    row "$problem" "$test" "(I/O floor)" "$median" "$peak"
}

# bench PROBLEM TEST PROGRAM INPUT [ARGS...]: one table row for PROGRAM on INPUT.
bench() {
    local problem=$1 test=$2 program=$3 input=$4
    shift 4
    local file
    file=$(program_file "$program")
    read -r median peak < <(measure "$file" "$input" "$@")
    row "$problem" "$test" "$program" "$median" "$peak"
}

row() {
    local problem=$1 test=$2 program=$3 median=$4 peak=$5
    local mib="-" ratio="-" shown=$median
    [[ $peak == - ]] || mib=$(awk -v k="$peak" 'BEGIN { printf "%.1f", k / 1024 }')
    if [[ $median == timeout ]]; then
        shown="> $BENCH_TIMEOUT"
    elif [[ $median == failed ]]; then
        shown="failed"
    else
        shown=$(awk -v t="$median" 'BEGIN { printf "%.3f", t }')
        if [[ -n $FLOOR_SECONDS && $FLOOR_SECONDS =~ ^[0-9.]+$ ]]; then
            ratio=$(awk -v t="$median" -v f="$FLOOR_SECONDS" 'BEGIN { if (f > 0) printf "%.1f", t / f; else print "-" }')
        fi
    fi
    echo "| $problem | $test | $program | $shown | $mib | $ratio |"
}

# race INPUT PROGRAM...: runs the programs on INPUT in turn, one run each per round, for
# BENCH_RUNS rounds, so that all of them meet the same state of the machine; prints
# "PROGRAM median_seconds" for each, the median "timeout" once a run takes longer than
# BENCH_TIMEOUT (the program is then left out of later rounds), "failed" on a non-zero exit.
race() {
    local input=$1
    shift
    local -A file=() times=() verdict=()
    local program start status round
    for program in "$@"; do file[$program]=$(program_file "$program"); done
    for ((round = 0; round < BENCH_RUNS; round++)); do
        for program in "$@"; do
            [[ -z ${verdict[$program]:-} ]] || continue
            status=0
            start=$EPOCHREALTIME
            timeout "$BENCH_TIMEOUT" "${file[$program]}" <"$input" >/dev/null 2>/dev/null || status=$?
            if [[ $status -eq 124 ]]; then
                verdict[$program]=timeout
            elif [[ $status -ne 0 ]]; then
                verdict[$program]=failed
            else
                times[$program]+="$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.6f", b - a }') "
            fi
        done
    done
    for program in "$@"; do
        if [[ -n ${verdict[$program]:-} ]]; then
            echo "$program ${verdict[$program]}"
        else
            echo "$program $(printf '%s\n' ${times[$program]} | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')"
        fi
    done
}

separation_header() {
    echo "| problem | slow program | test | its median s | slowest correct program | its median s | ratio | 2x limit |"
    echo "|---|---|---|---:|---|---:|---:|---|"
}

# separation PROBLEM SLOW TEST INPUT CORRECT...: one row: the slow program and the correct
# programs raced on INPUT, the slowest correct one named, and the ratio of the medians.
separation() {
    local problem=$1 slow=$2 test=$3 input=$4
    shift 4
    SEPARATED+=("$slow")
    local program median slow_median="" worst="" worst_median=0
    while read -r program median; do
        if [[ $program == "$slow" ]]; then
            slow_median=$median
        elif [[ ! $median =~ ^[0-9.]+$ ]]; then
            echo "bench: correct program $program: $median on $test" >&2
            worst=$program worst_median=$median
            break
        elif awk -v m="$median" -v w="$worst_median" 'BEGIN { exit !(m > w) }'; then
            worst=$program worst_median=$median
        fi
    done < <(race "$input" "$slow" "$@")
    local shown ratio verdict
    if [[ $slow_median == timeout ]]; then
        shown="> $BENCH_TIMEOUT"
        ratio=$(awk -v t="$BENCH_TIMEOUT" -v w="$worst_median" 'BEGIN { printf "> %.0f", t / w }')
        verdict=exceeded
    elif [[ $slow_median =~ ^[0-9.]+$ && $worst_median =~ ^[0-9.]+$ ]]; then
        shown=$(awk -v t="$slow_median" 'BEGIN { printf "%.3f", t }')
        ratio=$(awk -v s="$slow_median" -v w="$worst_median" 'BEGIN { printf "%.1f", s / w }')
        verdict=$(awk -v s="$slow_median" -v w="$worst_median" 'BEGIN { print (s > 2 * w) ? "exceeded" : "within" }')
    else
        shown=$slow_median ratio="-" verdict="-"
    fi
    local worst_shown=$worst_median
    [[ $worst_median =~ ^[0-9.]+$ ]] && worst_shown=$(awk -v t="$worst_median" 'BEGIN { printf "%.3f", t }')
    echo "| $problem | $slow | $test | $shown | $worst | $worst_shown | $ratio | $verdict |"
}

# correct_programs FOLDER: the programs that give the true answer fast, the reference and
# the correct ones, as the manifest declares them.
correct_programs() {
    awk -v folder="$1" '$2 ~ "^" folder "/" && ($4 == "reference" || $4 == "correct") { print $1 }' "$BUILD/programs.txt"
}

# Says which slow programs of the manifest had no separation row.
unseparated() {
    local program
    for program in $(awk '$4 == "slow" { print $1 }' "$BUILD/programs.txt"); do
        [[ " ${SEPARATED[*]} " == *" $program "* ]] || echo "bench: no separation test for the slow program $program" >&2
    done
}
SEPARATED=()
