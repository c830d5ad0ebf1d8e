#!/usr/bin/env bash
# run_script_test.sh SOURCE_DIR: in a copy of the source tree, ./run configures on first
# use, runs a program added afterwards with one add_solution line, and works through a
# symbolic link from another directory without leaving a build folder there.
set -uo pipefail

source_dir=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

tree=$work/tree
mkdir "$tree"
tar -C "$source_dir" --exclude=./build --exclude='./build-*' --exclude=./.git -cf - . | tar -C "$tree" -xf -

# expect TITLE STATUS STDOUT COMMAND...: runs COMMAND, build messages going to $work/err.
expect() {
  local title=$1 status=$2 stdout=$3 out actual
  shift 3
  out=$("$@" 2>"$work/err")
  actual=$?
  [[ $actual == "$status" && $out == "$stdout" ]] ||
    fail "$title: exit status $actual (expected $status), stdout '$out' (expected '$stdout'); stderr:"$'\n'"$(<"$work/err")"
}

cd "$tree" || exit 1
expect "the README's first command, unconfigured" 0 NO bash -c './run pairgen 8 1 | ./run main'

echo 'add_solution(run_probe own_main correct)' >>promotion/CMakeLists.txt
echo '#include <cstdio>
int main() { std::puts("added"); }' >promotion/run_probe.cpp
expect "a program added after the first configure" 0 added ./run run_probe
expect "an unknown name" 2 "" ./run no_such_program
grep -q "no program named 'no_such_program'" "$work/err" || fail "an unknown name: message:"$'\n'"$(<"$work/err")"

mkdir "$work/elsewhere"
ln -s "$tree/run" "$work/elsewhere/run"
cd "$work/elsewhere" || exit 1
expect "through a symbolic link from another directory" 0 added ./run run_probe
[[ ! -e $work/elsewhere/build ]] || fail "a build folder beside the link"

((failures == 0)) && echo "run: every case passed"
((failures == 0))
