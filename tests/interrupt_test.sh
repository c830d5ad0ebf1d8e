#!/usr/bin/env bash
# interrupt_test.sh LIB: a script that sources LIB (scripts/lib.sh), as ./run, ./check and
# the install script do, is interrupted in states that change the shell around its signal
# handler: blocked in an `IFS= read` of a child's output, or in a function whose locals
# share the handler's names, with IFS=: and globbing off. Below it runs a tree three levels
# deep: a process with two children, one of which ignores SIGINT and SIGTERM (as does its
# own child), and a process whose parent ended at once, reached only through the call's
# mark. Every process of the tree must end before the script returns, the last ones by
# SIGKILL after 10 s, and the script must end with the signal's status.
set -uo pipefail

lib=$(readlink -f "$1")
work=$(mktemp -d)
# To the end, once begun, whatever signal comes next.
trap 'trap "" INT TERM HUP; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $title: $*" >&2; failures=$((failures + 1)); }

token=left-$$-$RANDOM
left_behind() { grep -lsaF "STUB_TOKEN=$token" /proc/[0-9]*/environ || true; }

# The tree, started by the script under test; it says "ready" once every process is up.
cat >"$work/tree" <<'TREE'
#!/bin/bash
sleep 300 &
(sleep 300 &)
bash -c 'trap "" INT TERM HUP; sleep 300 & echo ready >"$1"; wait; sleep 300' ignores "$1" &
wait
TREE

# STATE: how the script under test waits when the signal comes.
cat >"$work/script" <<'SCRIPT'
#!/bin/bash
set -euo pipefail
me=probe root=$(dirname "$0") ready=$2
source "$1"
case $3 in
  read)
    while IFS= read -r line; do :; done < <(exec bash "$root/tree" "$ready")
    ;;
  locals)
    waits() {
      local IFS=: found="1 2" held=x pid=1 queue=0 children=""
      set -f
      bash "$root/tree" "$ready" &
      wait $!
    }
    waits
    ;;
esac
SCRIPT

# state | signal | sent to | the blocking call the script must be in (its wchan) | status
while IFS='|' read -r state signal target blocked expected; do
  title="SIG$signal to the $target, blocked in $state"
  rm -f "$work/ready"
  STUB_TOKEN=$token setsid env --default-signal=INT,TERM,HUP bash "$work/script" "$lib" "$work/ready" "$state" \
    2>"$work/err" &
  script=$!
  for ((deadline = EPOCHSECONDS + 300; ; )); do
    [[ -e $work/ready && $(<"/proc/$script/wchan") == $blocked ]] 2>/dev/null && break
    ((EPOCHSECONDS < deadline)) || { fail "never ready, or not blocked in $blocked: $(cat "/proc/$script/wchan" 2>&1)"; break; }
    sleep 0.02
  done
  if [[ $target == script ]]; then
    kill "-$signal" $script
  else
    kill "-$signal" -- "-$script"
  fi
  { wait $script; } 2>/dev/null
  status=$?
  [[ $status == "$expected" ]] || fail "exit status $status, expected $expected:"$'\n'"$(<"$work/err")"
  left=$(left_behind)
  [[ -z $left ]] || fail "processes left behind:"$'\n'"$(for p in $left; do tr '\0' ' ' <"${p%environ}cmdline"; echo; done)"
  for p in $left; do p=${p#/proc/}; kill -KILL "${p%/environ}" 2>/dev/null; done
done <<'EOF'
read|TERM|script|*pipe_read|143
read|INT|group|*pipe_read|130
locals|HUP|script|do_wait|129
EOF

# The handler waits, for a second at most, for a process that shows neither environment
# nor arguments, as one of the call's does while its exec is under way; one started with no
# environment at all (env -i), as anything on the machine may be, shows its arguments and
# is not waited for.
# how the process is started, by a script that sources LIB | what `marked` says of it
while IFS='|' read -r start expected; do
  title="marked, for a process started as $start"
  said=$(bash -c 'me=probe root=/ && source "$1" || exit
    '"$start"' /bin/sleep 300 &
    until [[ $(tr "\0" " " <"/proc/$!/cmdline") == "/bin/sleep 300 " ]]; do sleep 0.01; done 2>/dev/null
    marked $!
    echo $?
    kill $!' - "$lib")
  [[ $said == "$expected" ]] || fail "said $said, expected $expected"
done <<'EOF'
env -i|1
env|0
EOF

((failures == 0)) && echo "interrupt: every case passed"
((failures == 0))
