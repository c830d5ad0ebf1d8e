# scripts/lib.sh, sourced by ./run, ./check and scripts/prerequisites, which set $me (the
# name in their messages) and $root (the checkout) first: children that end with their
# caller, the locks of a build folder, and what is checked before one is configured.

# --- Children that end with the caller ---
# SIGINT, SIGTERM or SIGHUP ends the caller at once with the conventional status, once
# every process it started, theirs included, has ended: nothing goes on after it, and no
# lock stays held. A trap runs only between commands, so every child that may take long
# runs in the background and is waited for with `wait`, which a trapped signal always
# interrupts (a `read` of a child's output can sleep through it). Bash makes its
# background children ignore SIGINT and SIGQUIT; `env --default-signal` undoes that, so
# that a Ctrl-C at the terminal reaches them as it would in the foreground.

# Every process a call starts carries the call's id in PROBLEM_SET_CALLS, after the ids of
# the calls it runs under: one whose parent died first (a test whose ctest the signal ended
# before it) is found by it. sudo drops it; what runs under sudo is reached through sudo.
call_id=$$.${EPOCHREALTIME//[!0-9]/}
export PROBLEM_SET_CALLS=${PROBLEM_SET_CALLS:+$PROBLEM_SET_CALLS }$call_id

# Fills `fields` with the fields of /proc/PID/stat from the state on (field 3 is
# ${fields[0]}); the name before them, in parentheses, may hold anything. Fails where there
# is no such process.
stat_fields() {
  local line
  { read -r line <"/proc/$1/stat"; } 2>/dev/null || return 1
  fields=(${line##*) })
}

# Sets state to the state letter of process PID in /proc (R, S, D, T, Z...), empty where
# there is no such process.
state_of() {
  local -a fields
  state=""
  stat_fields "$1" && state=${fields[0]}
  return 0
}

# Living, and not a zombie waiting for its parent.
is_running() {
  local state
  state_of "$1"
  [[ -n $state && $state != [ZX] ]]
}

# When this call started, in clock ticks since boot (field 22 of /proc/PID/stat), and the
# mark of its processes as grep finds it in /proc/PID/environ.
call_started=0
stat_fields $$ && call_started=${fields[19]:-0}
unset fields
call_mark="^PROBLEM_SET_CALLS=(.* )?${call_id//./\\.}( .*)?\$"

# The process whose `fields` these are is in an exec that has begun: its end of environment
# (field 51) reads 0 until the exec is done. Kernel threads and exiting processes (flags,
# field 9) read 0 for good.
in_exec() {
  ((${fields[48]:-1} == 0 && (fields[6] & 0x200004) == 0))
}

# Fills `found` with this call's living processes: those below it, at every depth, and
# those that carry its id, with everything below them.
find_ours() {
  local stat pid rest waiting deadline line
  local -A children=() living=() seen=()
  local -a queue=($$) fields unsettled=()
  for stat in /proc/[0-9]*/stat; do
    pid=${stat#/proc/}
    pid=${pid%/stat}
    stat_fields "$pid" || continue
    children[${fields[1]}]+=" $pid"
    [[ ${fields[0]} == [ZX] ]] && continue
    living[$pid]=1
    # One of ours whose parent has ended shows its mark only once its exec is done.
    if in_exec && ((fields[19] >= call_started)) && [[ -O /proc/$pid ]]; then
      unsettled+=("$pid")
    fi
  done
  # Without the mark itself, or grep would find its own environment.
  rest=$(env -u PROBLEM_SET_CALLS grep -lsazE "$call_mark" /proc/[0-9]*/environ) || true
  for line in $rest; do
    line=${line#/proc/}
    queue+=("${line%/environ}")
  done
  found=()
  seen[$$]=1
  while :; do
    while ((${#queue[@]} > 0)); do
      pid=${queue[0]}
      queue=("${queue[@]:1}")
      if [[ $pid != "$$" ]]; then
        [[ -z ${seen[$pid]:-} ]] || continue
        seen[$pid]=1
        [[ -z ${living[$pid]:-} ]] || found+=("$pid")
      fi
      for rest in ${children[$pid]:-}; do
        queue+=("$rest")
      done
    done
    # Those not found so far are looked at again as their exec ends, for a second at most.
    waiting=""
    for pid in "${unsettled[@]}"; do
      [[ -n ${seen[$pid]:-} ]] || waiting+=" $pid"
    done
    unsettled=()
    deadline=$((${EPOCHREALTIME//[!0-9]/} + 1000000))
    while [[ -n $waiting ]] && ((${EPOCHREALTIME//[!0-9]/} < deadline)); do
      sleep 0.01
      rest=$waiting waiting=""
      for pid in $rest; do
        stat_fields "$pid" && [[ ${fields[0]} != [ZX] ]] || continue
        if in_exec; then
          waiting+=" $pid"
        elif env -u PROBLEM_SET_CALLS grep -qsazE "$call_mark" "/proc/$pid/environ"; then
          queue+=("$pid")
        fi
      done
    done
    ((${#queue[@]} > 0)) || return 0
  done
}

# Waits until each PID has stopped, ended or become a zombie: `kill -STOP` returns before
# its target stops, and a process in the middle of a fork stops only once its child
# exists. Bounded, for one in an uninterruptible sleep.
await_stopped() {
  local pid state tries
  local -a left=("$@") still
  for ((tries = 0; tries < 200 && ${#left[@]} > 0; tries++)); do
    ((tries == 0)) || sleep 0.01
    still=()
    for pid in "${left[@]}"; do
      state_of "$pid"
      [[ -z $state || $state == [TtZX] ]] || still+=("$pid")
    done
    left=("${still[@]}")
  done
}

# Stops every process of this call, until no new one appears, so that none starts another
# meanwhile; then ends them: SIGINT, which a shell does not report as it reports a child
# ended by SIGTERM, and SIGTERM for those that ignore it (bash's background children).
# They and whatever their clean-up starts get 10 s; then SIGKILL for all that are left.
end_descendants() {
  local pid more=yes tries deadline
  local -a found=() stopped=()
  local -A held=() killed=()
  while [[ $more == yes ]]; do
    more=no stopped=()
    find_ours
    for pid in "${found[@]}"; do
      [[ -z ${held[$pid]:-} ]] || continue
      held[$pid]=1
      # One that cannot be stopped (root's, under sudo, which relays the signals) is not
      # waited for here, nor a reason to look again: it may go on starting others.
      kill -STOP "$pid" 2>/dev/null || continue
      stopped+=("$pid")
      more=yes
    done
    await_stopped "${stopped[@]}"
  done
  ((${#held[@]} > 0)) || return 0
  kill -INT "${!held[@]}" 2>/dev/null
  kill -TERM "${!held[@]}" 2>/dev/null
  kill -CONT "${!held[@]}" 2>/dev/null
  deadline=$((${EPOCHREALTIME//[!0-9]/} + 10000000))
  while ((${EPOCHREALTIME//[!0-9]/} < deadline)); do
    find_ours
    ((${#found[@]} > 0)) || return 0
    sleep 0.1
  done
  for ((tries = 0; tries < 50; tries++)); do
    find_ours
    ((${#found[@]} > 0)) || return 0
    for pid in "${found[@]}"; do
      [[ -n ${killed[$pid]:-} ]] || kill -KILL "$pid" 2>/dev/null
      killed[$pid]=1
    done
    sleep 0.1
  done
}

# Whatever state the signal finds the shell in: a temporary IFS= of a read, errexit, or a
# function's locals of the same names (every name here is the handler's own).
on_signal() {
  local IFS=$' \t\n'
  local -
  set +e +f
  trap '' INT TERM HUP
  end_descendants
  trap - "$1"
  kill -s "$1" $$
  exit $((128 + $2))
}
trap 'on_signal INT 2' INT
trap 'on_signal TERM 15' TERM
trap 'on_signal HUP 1' HUP

# child [-C DIR] COMMAND...: runs the external COMMAND (in DIR, entered by its physical
# path) and returns its status. The lock descriptors 7, 8 and 9 are not passed on, so a
# process left behind could never hold a lock.
child() {
  local status=0
  if [[ $1 == -C ]]; then
    (cd -P "$2" && shift 2 && exec env --default-signal=INT,QUIT "$@") 7>&- 8>&- 9>&- &
  else
    env --default-signal=INT,QUIT "$@" 7>&- 8>&- 9>&- &
  fi
  wait $! || status=$?
  return $status
}

# --- The locks of a build folder ---
# build/.FOLDER.lock is held exclusively to configure or build build/FOLDER, and shared to
# use what is built there without building (a ./run that finds its program up to date, a
# ./check running its tests), so that nobody sees a program half built; ./check also
# holds build/.FOLDER.tests.lock while it tests FOLDER, so that two ./check test it in
# turn. Who holds one exclusively says in it what it does, for the calls that wait.

# open_lock FD FILE: opens FILE on descriptor FD (7 or 9) to lock it; where the checkout
# cannot be written, for reading only, which serves for a shared lock. Fails where FILE
# can be neither created nor read.
open_lock() {
  case $1 in
    7) { exec 7>>"$2"; } 2>/dev/null || { exec 7<"$2"; } 2>/dev/null ;;
    9) { exec 9>>"$2"; } 2>/dev/null || { exec 9<"$2"; } 2>/dev/null ;;
  esac
}

# take_lock FD FILE -x|-s [FOLDER]: takes the lock open on FD. A wait of a second says
# nothing (a warm ./run holds it for some hundredths); a longer one is said, naming the
# call waited for where it is still running, once per call however many locks it waits for.
waiting_said=no
take_lock() {
  local status=0 holder="" pid=""
  flock -n "$3" "$1" && return 0
  if [[ $waiting_said == no ]]; then
    flock -w 1 "$3" "$1" &
    wait $! || status=$?
    ((status != 0)) || return 0
    { read -r pid holder <"$2"; } 2>/dev/null || true
    if [[ $pid =~ ^[0-9]+$ && -n $holder ]] && is_running "$pid"; then
      echo "$me: waiting for $holder." >&2
    else
      echo "$me: waiting for another ./run or ./check using ${4:-${2#"$root/"}}." >&2
    fi
    waiting_said=yes
  fi
  flock "$3" "$1" &
  wait $!
}

# say_holder FILE TEXT: what this call does while it holds FILE exclusively.
say_holder() {
  { printf '%s %s\n' $$ "$2" >"$1"; } 2>/dev/null || true
}

# --- Before configuring ---

# A path the build tools cannot take, refused before configuring: with these CMake or
# Ninja fail (# \ " ; [ ] | < >, a line break, "$(" and "${"), or every build compiles
# again, as the compiler's dependency files name the sources in a form Ninja misreads
# (' ` & * ? ^, a tab). Space, ( ) { } ~ ! % = + , : @ and letters beyond ASCII work.
refuse_unusable_path() {
  local physical sequence shown=""
  physical=$(cd -P "$root" && pwd && echo .)
  physical=${physical%$'\n.'}
  if [[ $physical =~ ([[:cntrl:]]) ]]; then
    case ${BASH_REMATCH[1]} in
      $'\n') shown="a line break" ;;
      $'\t') shown="a tab" ;;
      *) shown=$(printf 'the control character 0x%02x' "'${BASH_REMATCH[1]}") ;;
    esac
  else
    for sequence in '#' '\' '"' "'" '`' ';' '[' ']' '|' '<' '>' '&' '*' '?' '^' '$(' '${'; do
      [[ $physical == *"$sequence"* ]] || continue
      shown="'$sequence'"
      [[ $sequence != "'" ]] || shown="\"'\""
      break
    done
  fi
  [[ -n $shown ]] || return 0
  echo "$me: the checkout's path holds $shown, which the build tools cannot take; move or rename it: ${physical@Q}" >&2
  exit 1
}

# Where the cache of FOLDER says its source folder is, in `cached`; fails without a cache.
# Read by the shell itself: a warm ./run reads it on every call.
cached_source() {
  local -a lines
  local line
  { mapfile -t lines <"$1/CMakeCache.txt"; } 2>/dev/null || return 1
  for line in "${lines[@]}"; do
    [[ $line == CMAKE_HOME_DIRECTORY:INTERNAL=* ]] || continue
    cached=${line#*=}
    return 0
  done
  return 1
}

# FOLDER was configured for this checkout, compared as files: a symbolic link to it or a
# bind mount of it is the same checkout; a copy, or the place it was moved from, is not.
belongs_here() {
  cached_source "$1" && [[ $cached -ef $root ]]
}

writable_or_refuse() {
  [[ -w $root && (! -e $root/build || -w $root/build) ]] && return 0
  echo "$me: cannot build here: the checkout $root is not writable (a read-only file system, or another user's files)." >&2
  exit 1
}

# configure PRESET: configures build/PRESET, afresh where it was configured for another
# checkout (this one moved, or copied with its build folder), so that it builds these
# sources and leaves the other's alone, and where the last configure did not finish.
configure() {
  local folder=$root/build/$1 status=0 free=""
  local -a fresh=()
  refuse_unusable_path
  if cached_source "$folder" && ! [[ $cached -ef $root ]]; then
    echo "$me: build/$1 was configured for ${cached@Q}, not for this checkout; configuring it afresh." >&2
    fresh=(--fresh)
  elif [[ -e $folder/CMakeCache.txt && ! -e $folder/build.ninja ]]; then
    # Interrupted, or out of disk: its cache may hold a failed check (no threads found) or
    # end short, and CMake would trust it on every later call.
    echo "$me: the last configure of build/$1 did not finish; configuring it afresh." >&2
    fresh=(--fresh)
  fi
  # Written anew, or not at all: a configure that cannot write leaves no old one behind.
  rm -f "$folder/build.ninja"
  child -C "$root" cmake --preset "$1" "${fresh[@]}" || status=$?
  [[ -f $folder/build.ninja ]] || {
    free=$(df -Pk "$root/build" 2>/dev/null | { read -r _ && read -r _ _ _ free _ && echo "$free"; }) || true
    if [[ $free =~ ^[0-9]+$ ]] && ((free < 100 * 1024)); then
      echo "$me: the configure of build/$1 wrote no build.ninja: only $free KB are free on the disk of build/." >&2
    else
      echo "$me: the configure of build/$1 wrote no build.ninja." >&2
    fi
    exit 1
  }
  return $status
}
