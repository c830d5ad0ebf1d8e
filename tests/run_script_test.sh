#!/usr/bin/env bash
# run_script_test.sh SOURCE_DIR: in a copy of the source tree, ./run says a set-up it cannot
# do once per pipeline, configures on first use, stays silent and calls no package manager
# or CMake when warm, rebuilds an edited source, runs a program added afterwards with one
# add_solution line, shows a failed build once, and works through a symbolic link from
# another directory without leaving a build folder there.
set -uo pipefail

source_dir=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

tree=$work/tree
mkdir "$tree"
tar -C "$source_dir" --exclude=./build --exclude='./build-*' --exclude=./.git -cf - . | tar -C "$tree" -xf -

# Stub commands that log each call to $calls: apt/ holds apt-get (its update meets no
# network, as slow as a real one) and sudo; watch/ holds cmake and g++, which fail.
calls=$work/calls
mkdir "$work/apt" "$work/watch"
cat >"$work/apt/apt-get" <<STUB
#!/bin/bash
echo "apt-get \$*" >>"$calls"
sleep 1
[[ \$1 == update ]] || exit 100
echo "W: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease  Temporary failure resolving 'deb.debian.org'" >&2
echo "W: Some index files failed to download. They have been ignored, or old ones used instead." >&2
STUB
cat >"$work/apt/sudo" <<STUB
#!/bin/bash
exec "\$@"
STUB
for tool in cmake g++; do
  printf '#!/bin/bash\necho "%s $*" >>"%s"\nexit 1\n' "$tool" "$calls" >"$work/watch/$tool"
done
chmod +x "$work"/apt/* "$work"/watch/*
: >"$calls"

# expect TITLE STATUS STDOUT COMMAND...: runs COMMAND, build messages going to $work/err.
expect() {
  local title=$1 status=$2 stdout=$3 out actual
  shift 3
  out=$("$@" 2>"$work/err")
  actual=$?
  [[ $actual == "$status" && $out == "$stdout" ]] ||
    fail "$title: exit status $actual (expected $status), stdout '$out' (expected '$stdout'); stderr:"$'\n'"$(<"$work/err")"
}
# said TITLE COUNT TEXT: TEXT is on COUNT lines of the last stderr.
said() {
  local count
  count=$(grep -cF -- "$3" "$work/err")
  [[ $count == "$2" ]] || fail "$1: '$3' said $count times, expected $2:"$'\n'"$(<"$work/err")"
}
expect_calls() {
  [[ $(<"$calls") == "$2" ]] || fail "$1: calls of stub commands:"$'\n'"$(<"$calls")"$'\n'"expected:"$'\n'"$2"
  : >"$calls"
}

cd "$tree" || exit 1
usage="usage: ./run PROGRAM [ARGS...]   (PROGRAM is one of the deliverables; ./run --list names them)"
for option in --help -h; do
  expect "./run $option" 0 "$usage" ./run "$option"
  [[ ! -s $work/err ]] || fail "./run $option: stderr:"$'\n'"$(<"$work/err")"
done
expect "./run alone" 2 "" ./run
said "./run alone" 1 "$usage"

title="a pipeline that cannot set up (no usable CMake or GoogleTest, no network)"
PATH=$work/watch:$work/apt:$PATH expect "$title" 1 "" bash -c './run pairgen 8 1 | ./run main'
said "$title" 1 "install these packages (Debian names), then run again: cmake libgtest-dev"
said "$title" 1 "its message is in build/prerequisites-failure.txt. Not trying again."
[[ $(grep -c '^apt-get' "$calls") == 1 ]] || fail "$title: apt-get calls:"$'\n'"$(<"$calls")"
: >"$calls"

expect "the README's first command, unconfigured" 0 NO bash -c './run pairgen 8 1 | ./run main'
PATH=$work/watch:$work/apt:$PATH expect "the same, warm" 0 NO bash -c './run pairgen 8 1 | ./run main'
[[ ! -s $work/err ]] || fail "the same, warm: stderr:"$'\n'"$(<"$work/err")"
expect_calls "the same, warm" ""

echo 'add_solution(run_probe own_main correct)' >>promotion/CMakeLists.txt
echo '#include <cstdio>
int main() { std::puts("added"); }' >promotion/run_probe.cpp
expect "a program added after the first configure" 0 added ./run run_probe
sed -i 's/added/edited/' promotion/run_probe.cpp
expect "its source edited" 0 edited ./run run_probe
sed -i 's/;/ missing_name;/' promotion/run_probe.cpp
PATH=$work/apt:$PATH expect "a source that does not compile" 1 "" ./run run_probe
said "a source that does not compile" 1 "error:"
expect_calls "a source that does not compile" ""
sed -i 's/ missing_name;/;/' promotion/run_probe.cpp
expect "an unknown name" 2 "" ./run no_such_program
said "an unknown name" 1 "no program named 'no_such_program'"

mkdir "$work/elsewhere"
ln -s "$tree/run" "$work/elsewhere/run"
cd "$work/elsewhere" || exit 1
expect "through a symbolic link from another directory" 0 edited ./run run_probe
[[ ! -e $work/elsewhere/build ]] || fail "a build folder beside the link"

((failures == 0)) && echo "run: every case passed"
((failures == 0))
