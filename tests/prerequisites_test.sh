#!/usr/bin/env bash
# prerequisites_test.sh SCRIPT: runs the install script (scripts/prerequisites) on made-up
# machines, a PATH of stub commands (cmake, ninja, g++, clang++, apt-get, id, sudo,
# timeout), and checks what it installs, how, and what it says. Needs no network and
# installs nothing.
set -uo pipefail

script=$(readlink -f "$1")
work=$(mktemp -d)
# To the end, once begun, whatever signal comes next.
trap 'trap "" INT TERM HUP; rm -rf "$work"' EXIT
failures=0

# The real tools the script needs besides the ones it looks for.
real_tools=(bash env rm mkdir flock readlink sleep grep tee)

stubs=$work/stubs
mkdir -p "$stubs"
# State lives in $STUB_STATE: cmake-version, clang-version, gtest and rt-<major> (present),
# the versions apt-get installs (*-after), what apt-get update meets (update: ok, offline,
# partial, nosource or hangs) and switches for apt-get (install fails, slow, rt-broken,
# install-hangs).
cat >"$stubs/cmake" <<'EOF'
#!/bin/bash
[[ $1 == --version ]] && printf 'cmake version %s\n\nCMake suite maintained by Kitware\n' "$(<"$STUB_STATE/cmake-version")"
exit 0
EOF
cat >"$stubs/ninja" <<'EOF'
#!/bin/bash
exit 0
EOF
cat >"$stubs/g++" <<'EOF'
#!/bin/bash
# Only the GoogleTest header test reaches it.
/bin/cat >/dev/null
[[ -e $STUB_STATE/gtest ]]
EOF
cat >"$stubs/clang++" <<'EOF'
#!/bin/bash
version=$(<"$STUB_STATE/clang-version")
case " $* " in
  *" -dumpversion "*) echo "$version" ;;
  *" -fsanitize="*)
    [[ ! -e $STUB_STATE/link-hangs ]] || { : >"$STUB_STATE/linking"; exec /bin/sleep 900; }
    /bin/cat >/dev/null; [[ -e $STUB_STATE/rt-${version%%.*} ]] ;;
esac
EOF
cat >"$stubs/id" <<'EOF'
#!/bin/bash
[[ $1 == -u ]] && echo "$(<"$STUB_STATE/uid")"
EOF
cat >"$stubs/sudo" <<'EOF'
#!/bin/bash
STUB_SUDO="sudo " exec "$@"
EOF
# The real timeout, with the limit asked for, but 3 s where the case makes apt-get hang, so that
# its limit is reached in seconds ($STUB_CUT overrides both); the limit asked for and the
# apt-get command it bounds are kept in $STUB_STATE/limits.
cat >"$stubs/timeout" <<'EOF'
#!/bin/bash
options=()
while [[ $1 == -* ]]; do
  options+=("$1")
  [[ $1 == -[ks] ]] && { shift; options+=("$1"); }
  shift
done
echo "$1 $2 $3" >>"$STUB_STATE/limits"
limit=$1
shift
[[ $(<"$STUB_STATE/update") == hangs || -e $STUB_STATE/install-hangs ]] && limit=3
exec "$STUB_TIMEOUT" "${options[@]}" "${STUB_CUT:-$limit}" "$@"
EOF
# What apt-get update says (with -q) on each kind of network, in German where asked; it
# exits 0 on all of them.
cat >"$stubs/apt-get" <<'EOF'
#!/bin/bash
echo "${STUB_SUDO:-}apt-get $*" >>"$STUB_STATE/log"
[[ -e $STUB_STATE/slow ]] && /bin/sleep 1
if [[ $1 == update ]]; then
  fail="W: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease  Temporary failure resolving 'deb.debian.org'"
  some="W: Some index files failed to download. They have been ignored, or old ones used instead."
  hit=Hit
  [[ ${LC_ALL:-${LANG:-}} == de* ]] && hit=OK
  case $(<"$STUB_STATE/update") in
    ok) printf '%s\n' "$hit:1 http://deb.debian.org/debian bookworm InRelease" "Reading package lists..." ;;
    offline) printf '%s\n' "Err:1 http://deb.debian.org/debian bookworm InRelease" \
      "  Temporary failure resolving 'deb.debian.org'" "Reading package lists..." "$fail" "$some" >&2 ;;
    partial) printf '%s\n' "Hit:1 http://deb.debian.org/debian bookworm InRelease" \
      "Err:2 http://security.debian.org bookworm-security InRelease" "Reading package lists..." "$fail" "$some" ;;
    nosource) echo "Reading package lists..." ;;
    hangs) exec /bin/sleep 300 ;;
  esac
  exit 0
fi
[[ -e $STUB_STATE/install-hangs ]] && exec /bin/sleep 300
[[ -e $STUB_STATE/fails ]] && { echo "E: Failed to fetch http://deb.debian.org/debian/pool/main/c/cmake/cmake_3.25.1-1_amd64.deb" >&2; exit 100; }
install_stub() { /bin/ln -sf "$STUB_LIB/$1" "$STUB_BIN/$1"; }
while (($# > 0)); do
  package=$1
  shift
  case $package in
    -o) shift ;;
    -*|install) ;;
    cmake) install_stub cmake; /bin/cp "$STUB_STATE/cmake-version-after" "$STUB_STATE/cmake-version" ;;
    ninja-build) install_stub ninja ;;
    g++) install_stub g++ ;;
    clang) install_stub clang++; /bin/cp "$STUB_STATE/clang-version-after" "$STUB_STATE/clang-version" ;;
    libgtest-dev) : >"$STUB_STATE/gtest" ;;
    libclang-rt-*-dev)
      major=${package#libclang-rt-}
      [[ -e $STUB_STATE/rt-broken ]] || : >"$STUB_STATE/rt-${major%-dev}" ;;
    *) echo "E: Unable to locate package $package" >&2; exit 100 ;;
  esac
done
EOF
chmod +x "$stubs"/*

# machine WORD...: a new machine in $case. Words: cmake=VERSION ninja g++ gtest
# clang++=VERSION rt-MAJOR user sudo apt update=KIND fails slow rt-broken
# cmake-after=VERSION clang-after=VERSION. Without "user" it is root; without "update="
# its network works.
machine() {
  case=$(mktemp -d "$work/case.XXXX")
  mkdir -p "$case/bin" "$case/state" "$case/tree/scripts"
  cp "$script" "$case/tree/scripts/prerequisites"
  cp "$(dirname "$script")/lib.sh" "$case/tree/scripts/lib.sh"
  local tool word
  for tool in "${real_tools[@]}"; do ln -s "$(command -v "$tool")" "$case/bin/$tool"; done
  ln -s "$stubs/id" "$case/bin/id"
  ln -s "$stubs/timeout" "$case/bin/timeout"
  echo 0 >"$case/state/uid"
  echo ok >"$case/state/update"
  echo 3.25.1 >"$case/state/cmake-version-after"
  echo 14.0.6 >"$case/state/clang-version-after"
  : >"$case/state/log"
  for word in "$@"; do
    case $word in
      cmake=*) ln -s "$stubs/cmake" "$case/bin/"; echo "${word#*=}" >"$case/state/cmake-version" ;;
      clang++=*) ln -s "$stubs/clang++" "$case/bin/"; echo "${word#*=}" >"$case/state/clang-version" ;;
      ninja | g++ | sudo) ln -s "$stubs/$word" "$case/bin/" ;;
      apt) ln -s "$stubs/apt-get" "$case/bin/" ;;
      user) echo 1000 >"$case/state/uid" ;;
      update=*) echo "${word#*=}" >"$case/state/update" ;;
      *-after=*) echo "${word#*=}" >"$case/state/${word%%-after=*}-version-after" ;;
      *) : >"$case/state/$word" ;;
    esac
  done
}

# run_script LEVEL [NAME]: runs the script in $case; sets status and err, and returns the
# status (for a run in the background).
# in_case COMMAND...: COMMAND on the machine in $case.
in_case() {
  PATH=$case/bin STUB_STATE=$case/state STUB_LIB=$stubs STUB_BIN=$case/bin STUB_TIMEOUT=$real_timeout "$@"
}
run_script() {
  local name=${2:-run}
  in_case "$case/tree/scripts/prerequisites" "$1" >"$case/$name.out" 2>"$case/$name.err"
  status=$?
  err=$(<"$case/$name.err")
  return $status
}

fail() { echo "FAIL: $title: $*" >&2; failures=$((failures + 1)); }
expect_status() { [[ $status == "$1" ]] || fail "exit status $status, expected $1; stderr:"$'\n'"$err"; }
expect_log() {
  local log
  log=$(<"$case/state/log")
  [[ $log == "$1" ]] || fail "package manager calls:"$'\n'"$log"$'\n'"expected:"$'\n'"$1"
}
expect_said() {
  local text
  for text in "$@"; do [[ $err == *"$text"* ]] || fail "stderr lacks '$text':"$'\n'"$err"; done
}
expect_silent() { [[ -z $err && ! -s $case/run.out ]] || fail "not silent:"$'\n'"$err"; }

real_timeout=$(command -v timeout)
update="update -q -o Acquire::Retries=0 -o Acquire::http::Timeout=20 -o Acquire::https::Timeout=20"
install="install -y -q --no-install-recommends -o Acquire::Retries=0 -o Acquire::http::Timeout=20 -o Acquire::https::Timeout=20"
everything=(cmake=3.25.1 ninja g++ gtest clang++=14.0.6 rt-14)

title="set up: no package manager call, nothing said"
machine "${everything[@]}" apt
run_script test
expect_status 0; expect_log ""; expect_silent

title="set up, a user without sudo: nothing to install, so no complaint"
machine "${everything[@]}" user apt
run_script test
expect_status 0; expect_log ""; expect_silent

title="fresh machine, build level: the build's packages, no clang"
machine apt
run_script build
expect_status 0
expect_log "apt-get $update
apt-get $install cmake ninja-build g++ libgtest-dev"
expect_said "installing what the build needs with apt-get, as root" \
  "cmake                no cmake found; the build needs CMake 3.25 or newer" \
  "ninja-build          no ninja found" "g++                  no g++ found" \
  "libgtest-dev         no GoogleTest headers found"

title="fresh machine, test level: clang, then the runtime of the clang it got"
machine apt
run_script test
expect_status 0
expect_log "apt-get $update
apt-get $install cmake ninja-build g++ libgtest-dev clang
apt-get $install libclang-rt-14-dev"
expect_said "clang                no clang++ found" \
  "libclang-rt-14-dev   clang++ 14 cannot link a program with -fsanitize=address,undefined"

title="clang 19 without its sanitizer runtime: the runtime of clang 19 only"
machine cmake=3.31.6 ninja g++ gtest clang++=19.1.7 apt
run_script test
expect_status 0
expect_log "apt-get $update
apt-get $install libclang-rt-19-dev"

title="build level does not look at clang"
machine cmake=3.25.1 ninja g++ gtest apt
run_script build
expect_status 0; expect_log ""; expect_silent

title="cmake older than 3.25: installs cmake"
machine cmake=3.18.4 ninja g++ gtest apt
run_script build
expect_status 0
expect_log "apt-get $update
apt-get $install cmake"
expect_said "cmake 3.18.4 is older than the 3.25 the presets need"

title="cmake from apt-get still too old: stops, names it, asks apt-get once"
machine cmake=3.18.4 ninja g++ gtest apt cmake-after=3.18.4
run_script build
expect_status 1
expect_log "apt-get $update
apt-get $install cmake"
expect_said "still missing after apt-get installed cmake" "then run again: cmake"

title="a user with sudo: apt-get through sudo"
machine cmake=3.25.1 g++ gtest user sudo apt
run_script build
expect_status 0
expect_log "sudo apt-get $update
sudo apt-get $install ninja-build"
expect_said "with apt-get, through sudo"

title="a user without sudo: stops naming the packages, no apt-get call"
machine cmake=3.25.1 g++ user apt
run_script build
expect_status 1; expect_log ""
expect_said "not root, and no sudo" "install these packages (Debian names), then run again: ninja-build libgtest-dev"

title="no apt-get: stops naming the packages"
machine cmake=3.25.1 ninja g++ gtest
run_script test
expect_status 1
expect_said "no apt-get" "then run again: clang"

# What apt-get update met | exit status | package manager calls after the update | said.
# An update that fetched no list stops at once: installing from the lists already there
# (debootstrap's own, say) would fail slowly or install old versions.
while IFS='|' read -r kind expected after said; do
  title="apt-get update, $kind"
  machine ninja g++ gtest apt "update=${kind%%:*}"
  run_script build
  expect_status "$expected"
  expect_log "apt-get $update${after:+$'\n'apt-get $install $after}"
  expect_said "$said"
  read -r limit _ <"$case/state/limits"
  ((limit <= 60)) || fail "the update may take $limit s"
done <<'EOF'
offline: every source failed, exit 0|1||apt-get update fetched no package list
nosource: no source set up|1||apt-get update fetched no package list
hangs: a name server that never answers|1||apt-get update took longer than
partial: one source fetched|0|cmake|installed what the build needs
EOF

title="apt-get install that hangs: stopped by its own limit"
machine ninja g++ gtest apt install-hangs
run_script build
expect_status 1
expect_said "apt-get install took longer than" "then run again: cmake"
read -r limit _ < <(grep " install" "$case/state/limits")
((limit > 60)) || fail "the install is limited to ${limit:-no} s"

title="apt-get update in a German locale, which would translate its lines: installs"
machine ninja g++ gtest apt
LANG=de_DE.UTF-8 run_script build
expect_status 0
expect_log "apt-get $update
apt-get $install cmake"

title="the update works, the install fails: stops naming the packages"
machine ninja g++ gtest apt fails
run_script build
expect_status 1
expect_log "apt-get $update
apt-get $install cmake"
expect_said "apt-get could not install them" "then run again: cmake"

title="the runtime installed but clang++ still cannot link: stops after one attempt"
machine cmake=3.25.1 ninja g++ gtest clang++=14.0.6 apt rt-broken
run_script test
expect_status 1
expect_log "apt-get $update
apt-get $install libclang-rt-14-dev"
expect_said "still missing after apt-get installed libclang-rt-14-dev"

title="two at once (a ./run pipeline): one installs, the other waits and finds it done"
machine cmake=3.25.1 g++ gtest apt slow
run_script build other &
run_script build
expect_status 0
wait $!
status=$? err=$(<"$case/other.err")
expect_status 0
expect_log "apt-get $update
apt-get $install ninja-build"

# A pipeline on a machine without network: the stage that takes the lock tries, the other
# waits and then points to its message; a call after that tries afresh.
title="two at once, no network: one apt-get call, one message"
machine cmake=3.25.1 ninja g++ apt slow update=offline
# Both started before either tried (as ./run tells it), however late the second one runs.
since=$EPOCHREALTIME
PREREQUISITES_SINCE=$since run_script build other &
PREREQUISITES_SINCE=$since run_script build
expect_status 1
wait $!
status=$? err=$(<"$case/other.err")
expect_status 1
expect_log "apt-get $update"
tried=run waited=other
[[ $err == *"install these packages"* ]] && tried=other waited=run
waited=$(<"$case/$waited.err")
# It may first say that it waits, naming the other.
[[ $waited != "scripts/prerequisites: waiting for scripts/prerequisites (pid "*$'\n'* ]] || waited=${waited#*$'\n'}
[[ $(<"$case/$tried.err") == *"then run again: libgtest-dev" &&
  $waited == "scripts/prerequisites: the set-up failed meanwhile in a ./run or ./check started at the same time; its message is in build/prerequisites-failure.txt. Not trying again." ]] ||
  fail "expected one message and one line pointing to it:"$'\n'"$(<"$case/run.err")"$'\n'"$(<"$case/other.err")"
grep -q "then run again: libgtest-dev" "$case/tree/build/prerequisites-failure.txt" ||
  fail "the record lacks the message"

title="after a failed set-up, a new call tries afresh"
before=$EPOCHREALTIME
run_script build
expect_status 1
expect_log "apt-get $update
apt-get $update"
expect_said "install these packages"

title="a call that started before that failure (./run, after a failed build): no apt-get"
PREREQUISITES_SINCE=$before run_script build
expect_status 1
expect_log "apt-get $update
apt-get $update"
[[ $err == *"Not trying again."* && $err != *$'\n'* ]] || fail "said:"$'\n'"$err"

title="once the packages are there: silent, and the record goes"
: >"$case/state/gtest"
run_script build
expect_status 0; expect_silent
[[ ! -e $case/tree/build/prerequisites-failure.txt ]] || fail "the record is still there"

title="a failure record dated ahead (a clock stepped back): stale, tried afresh"
machine cmake=3.25.1 ninja g++ apt update=offline
mkdir -p "$case/tree/build"
printf '%s.000000\n%s\n' $((EPOCHSECONDS + 3600)) "scripts/prerequisites: an old message" >"$case/tree/build/prerequisites-failure.txt"
PREREQUISITES_SINCE=$EPOCHREALTIME run_script build
expect_status 1
expect_log "apt-get $update"
expect_said "install these packages"

# A stage of a pipeline that starts after its neighbour has failed already (here it waits
# for the record) shares a pipe with it, and points to its message.
title="a pipeline stage started after the other failed: one message"
machine cmake=3.25.1 ninja g++ user apt
record=$case/tree/build/prerequisites-failure.txt
in_case "$case/tree/scripts/prerequisites" build 2>"$case/first.err" | {
  for ((deadline = EPOCHSECONDS + 300; EPOCHSECONDS < deadline; )); do [[ ! -e $record ]] || break; sleep 0.02; done
  in_case "$case/tree/scripts/prerequisites" build 2>"$case/second.err" >/dev/null
}
[[ $(<"$case/first.err") == *"then run again: libgtest-dev" &&
  $(<"$case/second.err") == *"failed meanwhile"*"Not trying again." &&
  $(wc -l <"$case/second.err") == 1 ]] ||
  fail "expected one message and one line pointing to it:"$'\n'"$(<"$case/first.err")"$'\n'"$(<"$case/second.err")"

title="SIGINT during apt-get update: exit status 130, no install, nothing left, the lock free"
machine ninja g++ gtest apt update=hangs
token=left-$$-$RANDOM
# exec: the call in the background is the script itself, which the signal must reach.
STUB_CUT=600 STUB_TOKEN=$token in_case exec env --default-signal=INT,TERM,HUP "$case/tree/scripts/prerequisites" build 2>"$case/run.err" &
interrupted=$!
for ((deadline = EPOCHSECONDS + 300; EPOCHSECONDS < deadline; )); do
  [[ $(<"$case/state/log") != *"apt-get update"* ]] || break
  sleep 0.02
done
kill -INT $interrupted
wait $interrupted
status=$? err=$(<"$case/run.err")
expect_status 130
expect_log "apt-get $update"
left=$(grep -lsaF "STUB_TOKEN=$token" /proc/[0-9]*/environ)
[[ -z $left ]] || fail "processes left behind: $left"
flock -n "$case/tree/build/.prerequisites.lock" true || fail "the lock is still held"

title="the call after that goes on"
echo ok >"$case/state/update"
run_script build
expect_status 0
expect_said "installed what the build needs"

# (A link that the script waits for in the foreground would defer the signal until the
# link ends, 15 minutes on: one that has not ended 5 minutes after the signal fails.)
title="SIGTERM during the sanitizer link check: at once, nothing left in TMPDIR or running"
machine "${everything[@]}" apt link-hangs
mkdir "$case/tmp"
STUB_TOKEN=$token TMPDIR=$case/tmp in_case exec env --default-signal=INT,TERM,HUP "$case/tree/scripts/prerequisites" test \
  2>"$case/run.err" &
interrupted=$!
for ((deadline = EPOCHSECONDS + 300; EPOCHSECONDS < deadline; )); do
  [[ ! -e $case/state/linking ]] || break
  sleep 0.02
done
kill -TERM $interrupted
for ((deadline = EPOCHSECONDS + 300; EPOCHSECONDS < deadline; )); do
  kill -0 $interrupted 2>/dev/null || break
  sleep 0.02
done
kill -0 $interrupted 2>/dev/null && { fail "still running 5 minutes after the signal"; kill -KILL $interrupted; }
wait $interrupted
status=$? err=$(<"$case/run.err")
expect_status 143
[[ -z $(ls -A "$case/tmp") ]] || fail "left in TMPDIR: $(ls -A "$case/tmp")"
left=$(grep -lsaF "STUB_TOKEN=$token" /proc/[0-9]*/environ)
[[ -z $left ]] || fail "processes left behind: $left"
for pid in $left; do pid=${pid#/proc/}; kill -KILL "${pid%/environ}" 2>/dev/null; done

((failures == 0)) && echo "prerequisites: every case passed"
((failures == 0))
