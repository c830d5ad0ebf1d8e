#!/usr/bin/env bash
# run_script_test.sh SOURCE_DIR: in a copy of the source tree, ./run says a set-up it cannot
# do once per pipeline, stops at once when interrupted during it, configures on first use,
# stays silent and calls no package manager or CMake when warm, rebuilds an edited source,
# runs a program added afterwards with one add_solution line, shows a failed build once,
# works through a symbolic link from another directory without leaving a build folder
# there, builds its own sources once moved or copied, runs what is built in a checkout it
# cannot write, and refuses a path the build tools cannot take. Then, in a tree of the
# scripts alone with stub build tools: ./run and ./check at once, and interrupted.
set -uo pipefail

source_dir=$(readlink -f "$1")
work=$(mktemp -d)
mounted=""
# To the end, once begun: a second signal (Ctrl-C reaches every process, and ./check then
# signals its tests again) would cut it short and leave the copy behind.
cleanup() {
  trap '' INT TERM HUP
  [[ -z $mounted ]] || umount "$mounted"
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

tree=$work/tree
mkdir "$tree"
copy_source() {
  (cd "$source_dir" && tar --exclude=./build --exclude='./build-*' --exclude=./.git -cf - .) | (cd "$1" && tar -xf -)
}
copy_source "$tree"

# Stub commands that log each call to $calls: apt/ holds apt-get (its update meets no
# network, as slow as a real one, or hangs where $work/update-hangs exists) and sudo;
# watch/ holds cmake and g++, which fail.
calls=$work/calls
mkdir "$work/apt" "$work/watch"
cat >"$work/apt/apt-get" <<STUB
#!/bin/bash
echo "apt-get \$*" >>"$calls"
[[ \$1 == update && -e $work/update-hangs ]] && exec sleep 300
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
quiet() { [[ ! -s $work/err ]] || fail "$1: stderr:"$'\n'"$(<"$work/err")"; }
expect_calls() {
  [[ $(<"$calls") == "$2" ]] || fail "$1: calls of stub commands:"$'\n'"$(<"$calls")"$'\n'"expected:"$'\n'"$2"
  : >"$calls"
}
# await TITLE TEXT FILE...: waits (up to 5 minutes) until one of the files holds TEXT.
await() {
  local title=$1 text=$2 deadline=$((EPOCHSECONDS + 300))
  shift 2
  until grep -qsF -- "$text" "$@"; do
    ((EPOCHSECONDS < deadline)) || break
    sleep 0.02
  done
  grep -qsF -- "$text" "$@" && return 0
  fail "$title: '$text' never came:"$'\n'"$(cat "$@" 2>/dev/null)"
  return 1
}
# Each call that a row may interrupt carries STUB_TOKEN=$token, and so do its descendants.
token=left-$$-$RANDOM
left_behind() { grep -lsaF "STUB_TOKEN=$token" /proc/[0-9]*/environ || true; }
# (Those left behind are ended, so that the next rows start clean.)
expect_none_left() {
  local left pid
  left=$(left_behind)
  [[ -z $left ]] && return 0
  fail "$1: processes left behind:"$'\n'"$(for pid in $left; do tr '\0' ' ' <"${pid%environ}cmdline"; echo; done)"
  for pid in $left; do pid=${pid#/proc/}; kill -KILL "${pid%/environ}" 2>/dev/null; done
}
# A call in the background as a terminal would start it, where SIGINT is not ignored, nor
# SIGTERM or SIGHUP where the test's caller ignores them (nohup ./check).
started() { STUB_TOKEN=$token env --default-signal=INT,TERM,HUP "$@" & }
lock_free() { flock -n "$1" true || fail "$2: $1 still held"; }
# interrupt TITLE CALL TEXT FILE: once FILE holds TEXT, SIGINT to the background CALL, which
# must end with status 130 (its stderr in $work/err) and leave no process behind.
interrupt() {
  local status
  await "$1" "$3" "$4" || return 1
  kill -INT "$2"
  wait "$2"
  status=$?
  [[ $status == 130 ]] || fail "$1: exit status $status, expected 130:"$'\n'"$(<"$work/err")"
  expect_none_left "$1"
}

cd "$tree" || exit 1
usage="usage: ./run PROGRAM [ARGS...]   (PROGRAM is one of the deliverables; ./run --list names them)"
for option in --help -h; do
  expect "./run $option" 0 "$usage" ./run "$option"
  quiet "./run $option"
done
expect "./run alone" 2 "" ./run
said "./run alone" 1 "$usage"
# sh (dash on Debian) reads the scripts as far as the line that tells it to use bash.
for script in run check; do
  expect "sh ./$script" 2 "" sh "./$script" main
  said "sh ./$script" 1 "this is a bash script: run it as ./$script"
  [[ $(wc -l <"$work/err") == 1 ]] || fail "sh ./$script: said:"$'\n'"$(<"$work/err")"
done

title="a pipeline that cannot set up (no usable CMake or GoogleTest, no network)"
PATH=$work/watch:$work/apt:$PATH expect "$title" 1 "" bash -c './run pairgen 8 1 | ./run main'
said "$title" 1 "install these packages (Debian names), then run again: cmake libgtest-dev"
said "$title" 1 "its message is in build/prerequisites-failure.txt. Not trying again."
[[ $(grep -c '^apt-get' "$calls") == 1 ]] || fail "$title: apt-get calls:"$'\n'"$(<"$calls")"
: >"$calls"

title="SIGINT during the set-up's apt-get update"
: >"$work/update-hangs"
PATH=$work/watch:$work/apt:$PATH started ./run main </dev/null 2>"$work/err"
if interrupt "$title" $! "apt-get update" "$calls"; then
  ! grep -q "apt-get install" "$calls" || fail "$title: went on to install:"$'\n'"$(<"$calls")"
  lock_free build/.prerequisites.lock "$title"
fi
rm "$work/update-hangs"
: >"$calls"

expect "the README's first command, unconfigured" 0 NO bash -c './run pairgen 8 1 | ./run main'
PATH=$work/watch:$work/apt:$PATH expect "the same, warm" 0 NO bash -c './run pairgen 8 1 | ./run main'
quiet "the same, warm"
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

# Moved, then copied with its build folder and edited: each runs its own sources.
moved=$work/moved
mv "$tree" "$moved"
cd "$moved" || exit 1
expect "the checkout moved" 0 edited ./run run_probe
said "the checkout moved" 1 "configuring it afresh"
expect "the checkout moved, warm" 0 edited ./run run_probe
quiet "the checkout moved, warm"
# (The other entry scripts meet CDPATH in the stub tree, below.)
title="the install script by a relative path, CDPATH exported"
expect "$title" 0 "" bash -c 'cd "$1" && CDPATH=. moved/scripts/prerequisites build' - "$work"
quiet "$title"
cp -a "$moved" "$work/copy"
sed -i 's/edited/copied/' "$work/copy/promotion/run_probe.cpp"
expect "a copy, edited" 0 copied "$work/copy/run" run_probe
said "a copy, edited" 1 "configuring it afresh"
expect "the original of the copy" 0 edited ./run run_probe
quiet "the original of the copy"
rm -rf "$work/copy"

# A checkout that cannot be written: a read-only bind mount as root (the same checkout,
# compared as files), else the files made read-only.
readonly_tree=$moved
if [[ $(id -u) == 0 ]]; then
  readonly_tree=$work/read-only
  mkdir "$readonly_tree"
  if mount --bind "$moved" "$readonly_tree" 2>/dev/null; then
    mounted=$readonly_tree
    mount -o remount,bind,ro "$readonly_tree" 2>/dev/null || readonly_tree=""
  else
    readonly_tree=""
  fi
else
  chmod -R a-w "$moved"
fi
if [[ -z $readonly_tree ]]; then
  echo "run: SKIP the read-only checkout: no read-only bind mount here" >&2
else
  title="a checkout that cannot be written"
  expect "$title, its program up to date" 0 edited "$readonly_tree/run" run_probe
  quiet "$title, its program up to date"
  expect "$title, its program not built" 1 "" "$readonly_tree/run" korrin_ab
  said "$title, its program not built" 1 "is not writable"
  [[ $(wc -l <"$work/err") == 1 ]] || fail "$title: more than one line:"$'\n'"$(<"$work/err")"
  expect "$title, an unknown name" 2 "" "$readonly_tree/run" no_such_program
  said "$title, an unknown name" 1 "no program named 'no_such_program'"
fi
[[ -z $mounted ]] || { umount "$mounted" && mounted=""; }
chmod -R u+w "$moved"

# Characters that CMake or Ninja cannot take in a path (or with which every build compiles
# again): refused before any set-up or configure, in one line naming the character.
for char in '#' '\' "'" $'\n'; do
  shown="'$char'"
  [[ $char != "'" ]] || shown="\"'\""
  [[ $char != $'\n' ]] || shown="a line break"
  title="a path with $shown"
  odd=$work/odd/a${char}b
  mkdir -p "$odd"
  copy_source "$odd"
  PATH=$work/watch:$work/apt:$PATH expect "$title" 1 "" "$odd/run" main
  said "$title" 1 "holds $shown, which the build tools cannot take"
  [[ $(wc -l <"$work/err") == 1 ]] || fail "$title: more than one line:"$'\n'"$(<"$work/err")"
  expect_calls "$title" ""
  rm -rf "$work/odd"
done

# --- At once and interrupted: the scripts alone, with stub build tools ---
# Each step of a stub logs its start and end to $steps and holds private locks of its
# folder while it lives, however it ends: a configure or build that meets any other step of
# its folder, two test runs of one folder at once, or a program started while its folder
# builds, logs OVERLAP. A step waits at a gate until the file $gates/KIND exists
# (configure, build or tests), so that a row holds it for as long as it needs;
# $gates/dirty makes the program out of date.
stub_tree=$work/stub-tree
stubs=$work/stub-bin
gates=$work/gates
steps=$work/steps
mkdir -p "$stub_tree/scripts" "$stub_tree/.ci" "$stub_tree/bench" "$stubs" "$gates"
cp "$source_dir/run" "$source_dir/check" "$stub_tree/"
cp "$source_dir/scripts/lib.sh" "$stub_tree/scripts/"
cp "$source_dir/.ci/run" "$stub_tree/.ci/"
cp "$source_dir/bench/run" "$source_dir/bench/lib.sh" "$stub_tree/bench/"
printf '#!/bin/bash\necho "prerequisites $*" >>"%s"\n' "$steps" >"$stub_tree/scripts/prerequisites"
cat >"$stubs/stub-step" <<'STUB'
#!/bin/bash
# stub-step FOLDER KIND WHAT
folder=$1 kind=$2 what=$3
log() { echo "$*" >>"$STUB_STEPS"; }
mkdir -p "$folder"
# .stub-build: exclusive to a configure or build, shared by tests; .stub-tests: exclusive
# to every step. Not passed on to the gate's sleep, which may outlive a step killed.
exec 5>>"$folder/.stub-build" 6>>"$folder/.stub-tests"
if [[ $kind == tests ]]; then
  flock -n -s 5 || log "OVERLAP $what during a build"
  flock -n -x 6 || log "OVERLAP $what during other tests"
else
  flock -n -x 6 || log "OVERLAP $what during tests"
  flock -n -x 5 || log "OVERLAP $what during another build"
fi
log "start $what"
until [[ -e $STUB_GATES/$kind ]]; do sleep 0.02 5>&- 6>&-; done
if [[ $kind == build ]]; then
  mkdir -p "$folder/probe"
  printf '#!/bin/bash\nflock -n -s %q/.stub-build true || echo "OVERLAP probe run during a build" >>"$STUB_STEPS"\necho probe\n' \
    "$folder" >"$folder/probe/probe"
  chmod +x "$folder/probe/probe"
  rm -f "$STUB_GATES/dirty"
fi
log "end $what"
STUB
cat >"$stubs/cmake" <<'STUB'
#!/bin/bash
case $1 in
  --version) echo "cmake version 3.25.1" ;;
  --preset)
    folder=$PWD/build/$2
    # As CMake does: a cache it did not make afresh is trusted, a failed check included.
    if [[ $3 == --fresh ]]; then
      rm -f "$folder/CMakeCache.txt"
      echo "fresh configure $2" >>"$STUB_STEPS"
    elif grep -qsx "CMAKE_HAVE_LIBC_PTHREAD:INTERNAL=" "$folder/CMakeCache.txt"; then
      echo "Could NOT find Threads" >&2
      exit 1
    fi
    stub-step "$folder" configure "configure $2" || exit
    mkdir -p "$folder/CMakeFiles"
    echo "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" >"$folder/CMakeCache.txt"
    # A configure that dies once its cache holds a failed check (a full disk, say).
    [[ ! -e $STUB_GATES/configure-dies ]] || {
      echo "CMAKE_HAVE_LIBC_PTHREAD:INTERNAL=" >>"$folder/CMakeCache.txt"
      exit 1
    }
    echo "probe probe/probe own_main correct" >"$folder/programs.txt"
    : >"$folder/CMakeFiles/rules.ninja"
    : >"$folder/build.ninja" ;;
  --build) exec stub-step "$PWD/build/$3" build "build $3" ;;
esac
STUB
# As ./run calls it, in the build folder: ninja TARGET, or ninja -n TARGET for a dry run.
# $gates/stale makes the program out of date until ./run (not ./check) builds it. With
# STUB_FORKS=0, a build forks without pause, a line of output at times, and never ends;
# with STUB_FORKS=N, it does so for N seconds, its children ending by themselves within a
# second, then ends. With STUB_CATCHES set, it catches SIGINT, SIGTERM and SIGHUP whatever
# it inherits, as Ninja does, and says so as Ninja does; with STUB_ENDS, its build ends as
# one that a signal stopped (interrupted), that SIGKILL ended (killed), whose output's
# filter SIGKILL ended (filter-killed), or that failed.
cat >"$stubs/ninja" <<'STUB'
#!/bin/bash
if [[ $1 == -n ]]; then
  [[ -e $STUB_GATES/dirty || -e $STUB_GATES/stale ]] && echo "[1/1] Linking CXX executable probe/probe" ||
    echo "ninja: no work to do."
  exit 0
fi
if [[ -n ${STUB_FORKS:-} ]]; then
  echo "start ninja forking" >>"$STUB_STEPS"
  # How it ended, where a signal it can catch ended it (not the SIGKILL that comes 10 s
  # after the signal for what the signal did not end).
  trap 'echo "ninja ended by SIGINT" >>"$STUB_STEPS"; exit 130' INT
  trap 'echo "ninja ended by SIGTERM" >>"$STUB_STEPS"; exit 143' TERM
  # Nor by the SIGPIPE of a write after Ctrl-C has ended the filter of its output.
  trap '' PIPE
  # Its children ignore SIGINT, as a shell's background ones do.
  children=() lasting=30
  ((STUB_FORKS == 0)) || lasting=1
  for ((i = 0; STUB_FORKS == 0 || SECONDS < STUB_FORKS; i++)); do
    sleep $lasting &
    children+=($!)
    ((${#children[@]} <= 20)) || { kill "${children[0]}"; children=("${children[@]:1}"); }
    ((i % 16)) || echo "[$i/1000000] Building CXX object probe.o"
  done
  exit 0
fi
case ${STUB_ENDS:-} in
  interrupted) echo "ninja: build stopped: interrupted by user."; exit 2 ;;
  killed) kill -KILL $$ ;;
  filter-killed)
    # The reader of its output, as the out-of-memory killer may pick it; it may not be
    # forked yet.
    pipe=$(readlink /proc/$$/fd/1) filter=""
    while [[ -z $filter ]]; do
      for fd in /proc/[0-9]*/fd/0; do
        [[ $(readlink "$fd" 2>/dev/null) != "$pipe" ]] || { filter=${fd#/proc/} && break; }
      done
    done
    kill -KILL "${filter%%/*}"
    exit 0 ;;
  failed) echo "FAILED: probe/probe"; exit 1 ;;
esac
[[ -e $STUB_GATES/dirty || -e $STUB_GATES/stale || ! -e $PWD/probe/probe ]] || { echo "ninja: no work to do."; exit 0; }
rm -f "$STUB_GATES/stale"
if [[ -n ${STUB_CATCHES:-} ]]; then
  [[ -n ${STUB_CAUGHT:-} ]] || STUB_CAUGHT=1 exec env --default-signal=INT,TERM,HUP "$0" "$@"
  trap 'kill $step; echo "ninja caught a signal" >>"$STUB_STEPS"; echo "ninja: build stopped: interrupted by user."; exit 2' INT TERM HUP
  stub-step "$PWD" build "ninja $1" &
  step=$!
  wait $step
  exit
fi
exec stub-step "$PWD" build "ninja $1"
STUB
# With STUB_ORPHAN set, a test that its ctest does not wait for: its parent is init from
# the start, as a test's is once ctest has died of the signal before it.
cat >"$stubs/ctest" <<'STUB'
#!/bin/bash
[[ -z ${STUB_ORPHAN:-} ]] || (bash -c 'trap "" INT; sleep 300' &)
# As CTest does: its tests get the default of every signal.
exec env --default-signal stub-step "$PWD/build/$2" tests "tests $2"
STUB
chmod +x "$stubs"/* "$stub_tree/scripts/prerequisites"
export STUB_STEPS=$steps STUB_GATES=$gates
stub_path=$stubs:$PATH
open_gates() { local kind; for kind in "$@"; do : >"$gates/$kind"; done; }
close_gates() { local kind; for kind in "$@"; do rm -f "$gates/$kind"; done; }
expect_steps_apart() {
  ! grep -q OVERLAP "$steps" || fail "$1: steps overlapped:"$'\n'"$(<"$steps")"
  expect_none_left "$1"
  : >"$steps"
}
# before TITLE FIRST THEN: the step FIRST was logged before THEN.
before() {
  local first then
  first=$(grep -nxF -- "$2" "$steps" | head -1 | cut -d: -f1)
  then=$(grep -nxF -- "$3" "$steps" | head -1 | cut -d: -f1)
  [[ -n $first && -n $then ]] && ((first < then)) || fail "$1: '$2' not before '$3':"$'\n'"$(<"$steps")"
}
cd "$stub_tree" || exit 1
: >"$steps"

open_gates configure build tests
PATH=$stub_path expect "the stub tree, first call" 0 probe ./run probe
expect_steps_apart "the stub tree, first call"

# at_once TITLE GATE STEP WAITING COMMAND...: two COMMAND at once, the GATE closed; once
# STEP has started and one of them says WAITING, the gate opens and both must exit 0.
# Their output is in $work/1.out and $work/1.err, $work/2.out and $work/2.err.
at_once() {
  local title=$1 gate=$2 step=$3 waiting=$4 one two
  shift 4
  close_gates "$gate"
  PATH=$stub_path started "$@" >"$work/1.out" 2>"$work/1.err"
  one=$!
  PATH=$stub_path started "$@" >"$work/2.out" 2>"$work/2.err"
  two=$!
  await "$title" "start $step" "$steps" && await "$title" "$waiting" "$work/1.err" "$work/2.err"
  open_gates "$gate"
  wait $one || fail "$title: the first exited $?:"$'\n'"$(<"$work/1.err")"
  wait $two || fail "$title: the second exited $?:"$'\n'"$(<"$work/2.err")"
}

title="two ./check at once"
at_once "$title" tests "tests release" "waiting for ./check (pid " ./check
[[ $(grep -c "^end tests" "$steps") == 4 ]] || fail "$title: test runs:"$'\n'"$(<"$steps")"
waited=$(cat "$work"/?.err | grep -c "waiting for ./check (pid [0-9]*), which is testing build/release.")
[[ $waited == 1 ]] || fail "$title: said it waits $waited times:"$'\n'"$(cat "$work"/?.err)"
expect_steps_apart "$title"

title="./run during a ./check's tests"
close_gates tests
PATH=$stub_path started ./check >/dev/null 2>"$work/check1.err"
checking=$!
if await "$title" "start tests release" "$steps"; then
  # In the background, so that a call that waits for the tests cannot hang the test.
  PATH=$stub_path started ./run probe >"$work/run.out" 2>"$work/run.err"
  running=$!
  await "$title, its program up to date" probe "$work/run.out"
  ! grep -q "end tests release" "$steps" || fail "$title: it waited for the tests"
  [[ ! -s $work/run.err ]] || fail "$title, its program up to date: stderr:"$'\n'"$(<"$work/run.err")"
  kill $running 2>/dev/null
  wait $running
  : >"$gates/dirty"
  PATH=$stub_path started ./run probe >"$work/run.out" 2>"$work/run.err"
  running=$!
  await "$title" "waiting for ./check (pid $checking), which is running the tests of build/release." "$work/run.err"
  open_gates tests
  wait $running || fail "$title, its program out of date: exit status $?:"$'\n'"$(<"$work/run.err")"
  [[ $(<"$work/run.out") == probe ]] || fail "$title, its program out of date: printed '$(<"$work/run.out")'"
  [[ $(grep -c waiting "$work/run.err") == 1 ]] || fail "$title: said:"$'\n'"$(<"$work/run.err")"
  before "$title" "end tests release" "start ninja probe"
fi
open_gates tests
wait $checking || fail "$title: ./check exited $?:"$'\n'"$(<"$work/check1.err")"
expect_steps_apart "$title"

title="two ./run at once, their program out of date"
: >"$gates/dirty"
at_once "$title" build "ninja probe" "waiting for ./run probe (pid " ./run probe
[[ $(cat "$work"/?.out) == $'probe\nprobe' ]] || fail "$title: printed $(cat "$work"/?.out)"
[[ $(grep -c "^start ninja" "$steps") == 1 ]] || fail "$title: builds:"$'\n'"$(<"$steps")"
expect_steps_apart "$title"

# signal | exit status: each ends ./run at once, in its build or in its wait for one.
while read -r signal expected; do
  title="SIG$signal during a build"
  close_gates build
  : >"$gates/dirty"
  PATH=$stub_path started ./run probe >/dev/null 2>"$work/run1.err"
  first=$!
  PATH=$stub_path started ./run probe >/dev/null 2>"$work/run2.err"
  second=$!
  # One builds, the other waits for it.
  if await "$title" "start ninja probe" "$steps" && await "$title" "waiting for" "$work/run1.err" "$work/run2.err"; then
    kill "-$signal" $first $second
    for call in $first $second; do
      # (Quietly: bash would report a child ended by SIGHUP.)
      { wait $call; } 2>/dev/null
      status=$?
      [[ $status == "$expected" ]] ||
        fail "$title: exit status $status, expected $expected:"$'\n'"$(cat "$work/run1.err" "$work/run2.err")"
    done
    ! grep -q prerequisites "$steps" || fail "$title: the package step ran:"$'\n'"$(<"$steps")"
    expect_none_left "$title"
    lock_free build/.release.lock "$title"
  fi
  open_gates build
  PATH=$stub_path expect "$title, the next call" 0 probe ./run probe
  quiet "$title, the next call"
  expect_steps_apart "$title"
done <<'EOF'
INT 130
TERM 143
HUP 129
EOF

# ended TITLE CALL STATUS: the background CALL, just signalled, ends with STATUS. (It takes
# some tenths of a second; a call still running after 5 minutes is killed.)
ended() {
  local status deadline=$((EPOCHSECONDS + 300))
  while kill -0 "$2" 2>/dev/null && ((EPOCHSECONDS < deadline)); do
    sleep 0.02
  done
  if kill -0 "$2" 2>/dev/null; then
    fail "$1: still running after 5 minutes"
    kill -KILL -- "-$2" "$2" 2>/dev/null
  fi
  { wait "$2"; } 2>/dev/null
  status=$?
  [[ $status == "$3" ]] || fail "$1: exit status $status, expected $3:"$'\n'"$(tail -5 "$work/err")"
}
# in_session COMMAND...: COMMAND in the background in a process group of its own, as a
# terminal starts it; a signal to the group is then a Ctrl-C.
in_session() { STUB_TOKEN=$token setsid env --default-signal=INT,TERM,HUP "$@" & }

# forking_build TITLE SECONDS: ./run in a session of its own ($call), its build forking
# (STUB_FORKS=SECONDS); returns once it has forked for a time drawn from the seed.
forking_build() {
  : >"$steps"
  STUB_FORKS=$2 PATH=$stub_path in_session ./run probe >/dev/null 2>"$work/err"
  call=$!
  await "$1" "start ninja forking" "$steps" && sleep "0.$((RANDOM % 3))$((RANDOM % 10))"
}

# A build that forks without pause and writes as it goes, interrupted at moments drawn
# from a fixed seed: SIGTERM to ./run alone, as a harness's terminate() sends it, and
# SIGINT to its process group, as Ctrl-C sends it.
RANDOM=25
: >"$gates/dirty"
for ((round = 0; round < 10; round++)); do
  for way in "TERM 143 call" "INT 130 group"; do
    read -r signal expected target <<<"$way"
    title="SIG$signal to the $target of ./run, during a build that forks (round $round)"
    if forking_build "$title" 0; then
      if [[ $target == call ]]; then kill "-$signal" $call; else kill "-$signal" -- "-$call"; fi
      ended "$title" $call "$expected"
      grep -qx "ninja ended by SIG\(INT\|TERM\)" "$steps" ||
        fail "$title: the build was not ended by a signal it could catch:"$'\n'"$(<"$steps")"
      expect_none_left "$title"
      lock_free build/.release.lock "$title"
    fi
  done
done
rm -f "$gates/dirty"
: >"$steps"

# SIGTERM to ./run alone during a build, then SIGKILL, as a harness's terminate() and then
# kill() send them, at moments drawn from a fixed seed. Wherever the SIGKILL lands in the
# handler's work, no process of the call may be left stopped, and what is left (what the
# signal had not reached yet) ends by itself: this build after 3 s, its children a second
# later.
stopped_ones() {
  local file line
  for file in $(left_behind); do
    { read -r line <"${file%environ}stat"; } 2>/dev/null || continue
    line=${line##*) }
    [[ $line != [Tt]* ]] || tr '\0' ' ' <"${file%environ}cmdline"
  done
}
RANDOM=29
for ((round = 0; round < 10; round++)); do
  title="SIGTERM then SIGKILL to ./run during a build that forks (round $round)"
  if forking_build "$title" 3; then
    kill -TERM $call
    sleep "0.$((RANDOM % 3))$((RANDOM % 10))"
    kill -KILL $call 2>/dev/null
    { wait $call; } 2>/dev/null
    status=$?
    [[ $status == 137 || $status == 143 ]] || fail "$title: exit status $status:"$'\n'"$(<"$work/err")"
    for ((deadline = EPOCHSECONDS + 300; ; )); do
      [[ -n $(left_behind) ]] || break
      stopped=$(stopped_ones)
      [[ -z $stopped ]] || { fail "$title: left stopped:"$'\n'"$stopped"; break; }
      ((EPOCHSECONDS < deadline)) || break
      sleep 0.05
    done
    expect_none_left "$title"
    lock_free build/.release.lock "$title"
  fi
done
rm -f "$gates/dirty"
: >"$steps"

# A call killed outright (SIGKILL alone, as a harness's timeout sends it, or right after
# SIGTERM, as terminate() and then kill() send them) cannot end what it started, which goes
# on holding the build folder's lock: the same call made again at once waits for it, says
# so once (where the SIGTERM's handler had time to end it all, it need not wait), and
# gives its answer; no step of the one meets a step of the other.
# signals | call | gate | the step it is held in | standard output | what the next call waits for
while IFS='|' read -r signals call gate step stdout waited; do
  title="SIG${signals// / then SIG} to ./$call at '$step', then the same call"
  close_gates "$gate"
  : >"$gates/dirty"
  PATH=$stub_path in_session ./$call >/dev/null 2>"$work/err"
  killed=$!
  if await "$title" "start $step" "$steps"; then
    for signal in $signals; do kill "-$signal" $killed; done
    { wait $killed; } 2>/dev/null
    PATH=$stub_path started ./$call >"$work/out" 2>"$work/err"
    again=$!
    # Until it waits, or its own step has started, or one step met another.
    for ((deadline = EPOCHSECONDS + 300; EPOCHSECONDS < deadline; )); do
      grep -q "waiting for" "$work/err" && break
      (($(grep -cx "start $step" "$steps") < 2)) && ! grep -q OVERLAP "$steps" || break
      sleep 0.02
    done
    open_gates "$gate"
    ended "$title" $again 0
    [[ $(<"$work/out") == "$stdout" ]] || fail "$title: printed '$(<"$work/out")'"
    told="$(<"$work/err")"
    waited="./${call%% *}: waiting for the processes left running by ${waited//PID/$killed}."
    [[ $told == "$waited" || ($signals != KILL && -z $told) ]] ||
      fail "$title: said:"$'\n'"$told"$'\n'"expected:"$'\n'"$waited"
  fi
  open_gates "$gate"
  expect_steps_apart "$title"
done <<'ROWS'
KILL|run probe|build|ninja probe|probe|./run probe (pid PID), which ended while building build/release
TERM KILL|run probe|build|ninja probe|probe|./run probe (pid PID), which ended while building build/release
KILL|check|tests|tests release||./check (pid PID), which ended while testing build/release
TERM KILL|check|tests|tests release||./check (pid PID), which ended while testing build/release
ROWS
rm -f "$gates/dirty"
: >"$steps"

# A signal the caller made ./run or ./check ignore (nohup, trap '', a script's background
# job) stays ignored for everything they start: sent to the call's process group while it
# builds or tests, it ends nothing, not even a build tool that catches it whatever it
# inherits, as Ninja does, or a test that CTest gives the default of every signal.
# signal | call | the gate it is held at | the step it is held in | its standard output
while IFS='|' read -r signal call gate step stdout; do
  title="SIG$signal ignored at entry, sent to the group of ./$call at '$step'"
  close_gates "$gate"
  : >"$gates/dirty"
  STUB_CATCHES=1 PATH=$stub_path in_session bash -c "trap '' $signal; exec ./$call" \
    >"$work/out" 2>"$work/err"
  ignoring=$!
  if await "$title" "start $step" "$steps"; then
    kill "-$signal" -- "-$ignoring"
    # (Time for the signal to act where it would, before the step can end.)
    sleep 0.5
    open_gates "$gate"
    ended "$title" $ignoring 0
    [[ $(<"$work/out") == "$stdout" ]] || fail "$title: printed '$(<"$work/out")'"
    ! grep -q "caught" "$steps" || fail "$title: steps:"$'\n'"$(<"$steps")"
  fi
  open_gates "$gate"
  expect_steps_apart "$title"
done <<'ROWS'
INT|run probe|build|ninja probe|probe
HUP|run probe|build|ninja probe|probe
TERM|run probe|build|ninja probe|probe
INT|check|tests|tests release|
ROWS

# A build that a signal stopped (Ninja says so, with status 2), or that a signal ended, ends
# the call with its status and one line, and bash reports nothing; only one that failed is
# followed by the set-up.
# how it ends | exit status | set-up runs | lines saying it was interrupted | lines in all
while read -r how expected set_up lines all; do
  title="a build that ends $how"
  : >"$gates/dirty"
  STUB_ENDS=$how PATH=$stub_path expect "$title" "$expected" "" ./run probe
  said "$title" "$lines" "./run: the build in build/release was interrupted (status $expected)."
  [[ $(wc -l <"$work/err") == "$all" ]] || fail "$title: said:"$'\n'"$(<"$work/err")"
  [[ $(grep -c "^prerequisites" "$steps") == "$set_up" ]] || fail "$title: steps:"$'\n'"$(<"$steps")"
  expect_steps_apart "$title"
done <<'ROWS'
interrupted 2 0 1 2
killed 137 0 1 1
filter-killed 137 0 1 1
failed 1 1 0 1
ROWS
rm -f "$gates/dirty"

# Each entry script called by a relative path, with an exported CDPATH (with which cd goes
# where it finds the folder first, and prints it) or in bash's POSIX mode.
# environment | command, from the stub tree's parent | exit status | standard output | said
while IFS='|' read -r setting command expected stdout text; do
  title="$setting $command"
  PATH=$stub_path expect "$title" "$expected" "$stdout" bash -c "cd \"\$1\" && env $setting $command" - "$work"
  [[ -z $text ]] || said "$title" 1 "$text"
  expect_steps_apart "$title"
done <<'ROWS'
CDPATH=.|stub-tree/run probe|0|probe|
CDPATH=.|stub-tree/check|0||
CDPATH=.|stub-tree/.ci/run|0||
CDPATH=.|stub-tree/bench/run no_such_problem|2||bench: no bench/no_such_problem.sh
POSIXLY_CORRECT=1|stub-tree/run probe|0|probe|
POSIXLY_CORRECT=1|bash stub-tree/check|0||
|bash --posix stub-tree/run probe|0|probe|
ROWS
: >"$steps"

title="Ctrl-C to ./check's process group during its tests, a test outliving its ctest"
close_gates tests
STUB_ORPHAN=1 PATH=$stub_path in_session ./check >/dev/null 2>"$work/err"
call=$!
if await "$title" "start tests release" "$steps"; then
  kill -INT -- -$call
  ended "$title" $call 130
  expect_none_left "$title"
  lock_free build/.release.lock "$title"
  lock_free build/.release.tests.lock "$title"
fi
open_gates tests
: >"$steps"

title="a configure that died, its cache holding a failed check"
rm -rf build/release
: >"$gates/configure-dies"
PATH=$stub_path expect "$title" 1 "" ./run probe
said "$title" 1 "the configure of build/release wrote no build.ninja"
rm "$gates/configure-dies"
PATH=$stub_path expect "$title, the next call" 0 probe ./run probe
said "$title, the next call" 1 "the last configure of build/release did not finish; configuring it afresh."
[[ $(wc -l <"$work/err") == 1 ]] || fail "$title, the next call: said:"$'\n'"$(<"$work/err")"
grep -qx "fresh configure release" "$steps" || fail "$title: not configured afresh:"$'\n'"$(<"$steps")"
PATH=$stub_path expect "$title, the call after" 0 probe ./run probe
quiet "$title, the call after"
expect_steps_apart "$title"

# A ./run that waits for the shared lock, then for the exclusive one, says so once.
title="./run waiting for a ./check's build, then for its tests"
close_gates build tests
PATH=$stub_path started ./check >/dev/null 2>"$work/check1.err"
checking=$!
if await "$title" "start build release" "$steps"; then
  : >"$gates/stale"
  PATH=$stub_path started ./run probe >"$work/run.out" 2>"$work/run.err"
  running=$!
  await "$title" "waiting for ./check (pid $checking), which is building build/release." "$work/run.err"
  open_gates build
  # Until it waits for the exclusive lock, then a while, for a second message to show.
  for ((deadline = EPOCHSECONDS + 300; EPOCHSECONDS < deadline; )); do
    for stat in /proc/[0-9]*/stat; do
      line=$(<"$stat") 2>/dev/null || continue
      line=${line##*) }
      line=${line#* }
      [[ ${line%% *} == "$running" && $(tr '\0' ' ' <"${stat%stat}cmdline") == "flock "*-x* ]] && break 2
    done 2>/dev/null
    sleep 0.02
  done
  sleep 2
  open_gates tests
  wait $running || fail "$title: exit status $?:"$'\n'"$(<"$work/run.err")"
  [[ $(<"$work/run.out") == probe ]] || fail "$title: printed '$(<"$work/run.out")'"
  [[ $(grep -c waiting "$work/run.err") == 1 ]] || fail "$title: said:"$'\n'"$(<"$work/run.err")"
  before "$title" "end tests release" "start ninja probe"
fi
open_gates build tests
wait $checking || fail "$title: ./check exited $?:"$'\n'"$(<"$work/check1.err")"
expect_steps_apart "$title"

title="bench/run's set-up during a ./run's build"
close_gates build
: >"$gates/dirty"
PATH=$stub_path started ./run probe >"$work/run.out" 2>"$work/run.err"
running=$!
if await "$title" "start ninja probe" "$steps"; then
  PATH=$stub_path started bash -c 'source bench/lib.sh && bench_setup && echo set up' \
    >"$work/bench.out" 2>"$work/bench.err"
  benching=$!
  await "$title" "waiting for ./run probe (pid $running), which is building build/release." "$work/bench.err"
  open_gates build
  wait $benching || fail "$title: exit status $?:"$'\n'"$(<"$work/bench.err")"
  [[ $(<"$work/bench.out") == "set up" ]] || fail "$title: printed '$(<"$work/bench.out")'"
  before "$title" "end ninja probe" "start build release"
fi
open_gates build
wait $running || fail "$title: ./run exited $?:"$'\n'"$(<"$work/run.err")"
expect_steps_apart "$title"

title="SIGINT during ./check's tests"
close_gates tests
PATH=$stub_path started ./check >/dev/null 2>"$work/err"
if interrupt "$title" $! "start tests release" "$steps"; then
  ! grep -q "start tests sanitize" "$steps" || fail "$title: went on:"$'\n'"$(<"$steps")"
  lock_free build/.release.lock "$title"
  lock_free build/.release.tests.lock "$title"
fi
open_gates tests
PATH=$stub_path expect "$title, the next ./check" 0 "" ./check
expect_steps_apart "$title"

((failures == 0)) && echo "run: every case passed"
((failures == 0))
