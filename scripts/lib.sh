# scripts/lib.sh, sourced by ./run, ./check and scripts/prerequisites, which set $me (the
# name in their messages) and $root (the checkout) first: children that end with their
# caller, the locks of a build folder, and what is checked before one is configured.

# Bash in POSIX mode (POSIXLY_CORRECT exported, bash --posix) reads these scripts as bash:
# the mode is left, which also takes POSIXLY_CORRECT from what they start.
set +o posix

# --- Children that end with the caller ---
# SIGINT, SIGTERM or SIGHUP ends the caller at once with the conventional status, once
# every process it started, theirs included, has ended: nothing goes on after it, and no
# lock stays held. A trap runs only between commands, so every child that may take long
# runs in the background and is waited for with `wait`, which a trapped signal always
# interrupts (a `read` of a child's output can sleep through it).

# Every process a call starts carries the call's id in PROBLEM_SET_CALLS, after the ids of
# the calls it runs under: one whose parent died first (a test whose ctest the signal ended
# before it) is found by it. sudo drops it; what runs under sudo is reached through sudo.
call_id=$$.${EPOCHREALTIME//[!0-9]/}
export PROBLEM_SET_CALLS=${PROBLEM_SET_CALLS:+$PROBLEM_SET_CALLS }$call_id

# A signal the caller made this shell ignore (nohup, trap '', a script's background job)
# stays ignored for everything it starts; bash then refuses a trap for it. Bash makes its
# background children ignore SIGINT and SIGQUIT: `${defaults[@]} COMMAND` gives them the
# default of those the caller did not ignore, so that a Ctrl-C at the terminal reaches them
# as it would in the foreground. CMake and Ninja catch SIGINT, SIGTERM and SIGHUP whatever
# they inherit, and CTest gives its tests the default of every signal: where the caller
# ignores one of those, `${own_session[@]} COMMAND` starts them in a session of their own,
# out of reach of the caller's process group; a signal this shell traps still ends them
# through the handler. (Not the set-up: sudo may have to ask for a password.)
defaults=(env) own_session=() ignored=0
while read -r line mask; do
  [[ $line != SigIgn: ]] || { ignored=$((16#$mask)) && break; }
done </proc/$$/status
restored=""
((ignored & 1 << 1)) || restored+=INT,
((ignored & 1 << 2)) || restored+=QUIT,
[[ -z $restored ]] || defaults+=("--default-signal=${restored%,}")
((!(ignored & (1 << 0 | 1 << 1 | 1 << 14)))) || own_session=(setsid --wait)
unset line mask ignored restored

# Fills `fields` with the fields of /proc/PID/stat from the state on (field 3 is
# ${fields[0]}); the name before them, in parentheses, may hold anything. Fails where there
# is no such process.
stat_fields() {
  local line
  { read -r line <"/proc/$1/stat"; } 2>/dev/null || return 1
  fields=(${line##*) })
}

# Living, and not a zombie waiting for its parent.
is_running() {
  local -a fields
  stat_fields "$1" && [[ ${fields[0]} != [ZX] ]]
}

# When this call started, in clock ticks since boot (field 22 of /proc/PID/stat), and the
# mark of its processes as grep finds it in /proc/PID/environ (marks: that of any call,
# given a pattern of its id).
call_started=0
stat_fields $$ && call_started=${fields[19]:-0}
unset fields
marks='^PROBLEM_SET_CALLS=(.* )?%s( .*)?$'
printf -v call_mark "$marks" "${call_id//./\\.}"

# marked PID: process PID carries this call's id, or (status 2) shows neither environment
# nor arguments, as while an exec is under way; read by the shell itself, for one process
# at a time. One with arguments and no environment was started without one (env -i).
marked() {
  local entry
  local -a entries=()
  { mapfile -d '' entries <"/proc/$1/environ"; } 2>/dev/null || return 1
  if ((${#entries[@]} == 0)); then
    { mapfile -d '' entries <"/proc/$1/cmdline"; } 2>/dev/null && ((${#entries[@]} == 0)) || return 1
    return 2
  fi
  for entry in "${entries[@]}"; do
    [[ $entry != PROBLEM_SET_CALLS=* || " ${entry#*=} " != *" $call_id "* ]] || return 0
  done
  return 1
}

# Fills `found` with this call's living processes: those below it, at every depth, and
# those that carry its id, with everything below them. (The handler's own commands, here
# and below, hold no lock: killed meanwhile, it leaves them none.) It counts in `empty`
# the looks in a row that found nothing: a process started during a look by one that
# ended during it is seen only by the next look, so that the call's processes are known
# to be gone after two empty looks.
look() {
  local pid rest waiting deadline line
  local -A children=() living=() seen=()
  local -a queue=() fields young=()
  for pid in /proc/[0-9]*; do
    pid=${pid#/proc/}
    stat_fields "$pid" || continue
    children[${fields[1]}]+=" $pid"
    [[ ${fields[0]} == [ZX] ]] && continue
    living[$pid]=1
    # Started since this call, by this user, neither a kernel thread nor exiting (flags,
    # field 9): where its parent has ended, it is found by its mark alone.
    if ((fields[19] >= call_started && (fields[6] & 0x200004) == 0)) && [[ -O /proc/$pid ]]; then
      young+=("$pid")
    fi
  done
  # Without the mark itself, or grep would find its own environment.
  rest=$(env -u PROBLEM_SET_CALLS grep -lsazE "$call_mark" /proc/[0-9]*/environ 7>&- 8>&- 9>&-) || true
  for line in $rest; do
    line=${line#/proc/}
    line=${line%/environ}
    queue+=("$line")
    # (One started since the states were read is living all the same.)
    [[ -n ${living[$line]:-} ]] || ! is_running "$line" || living[$line]=1
  done
  found=()
  seen[$$]=1
  queue+=(${children[$$]:-})
  while :; do
    while ((${#queue[@]} > 0)); do
      pid=${queue[0]}
      queue=("${queue[@]:1}")
      [[ -z ${seen[$pid]:-} ]] || continue
      seen[$pid]=1
      [[ -z ${living[$pid]:-} ]] || found+=("$pid")
      queue+=(${children[$pid]:-})
    done
    # The young ones not found are looked at again, one by one: grep may have met one in
    # an exec, which shows neither environment nor arguments until it is done; such a one
    # is looked at until its exec ends, for a second at most.
    waiting=""
    for pid in "${young[@]}"; do
      [[ -n ${seen[$pid]:-} ]] || waiting+=" $pid"
    done
    young=()
    deadline=$((${EPOCHREALTIME//[!0-9]/} + 1000000))
    while [[ -n $waiting ]]; do
      rest=$waiting waiting=""
      for pid in $rest; do
        is_running "$pid" || continue
        marked "$pid"
        case $? in 0) queue+=("$pid") ;; 2) waiting+=" $pid" ;; esac
      done
      [[ -n $waiting ]] && ((${EPOCHREALTIME//[!0-9]/} < deadline)) || break
      sleep 0.01 7>&- 8>&- 9>&-
    done
    ((${#queue[@]} > 0)) || break
  done
  if ((${#found[@]} > 0)); then empty=0; else ((empty += 1)); fi
}

# Fills `found` with the processes below PID as the kernel lists the children of each:
# no scan of /proc, so that the first signal goes out at once. look then finds what
# this misses (one whose parent has ended, one started meanwhile).
below() {
  local -a queue=("$1") children
  local file
  found=()
  while ((${#queue[@]} > 0)); do
    for file in /proc/"${queue[0]}"/task/*/children; do
      children=()
      { read -r -a children <"$file"; } 2>/dev/null
      found+=("${children[@]}")
      queue+=("${children[@]}")
    done
    queue=("${queue[@]:1}")
  done
}

# Signals every process of this call as it is found, once: SIGINT, which a shell does not
# report as it reports a child ended by SIGTERM, SIGTERM for those that ignore it (bash's
# background children), and SIGCONT for one that was stopped. It stops none and waits for
# nothing before the first signal, so that nothing is left stopped or unsignalled for
# want of this handler, should it be killed. Those found since, started before their
# parent had the signal or by its clean-up, are signalled in turn; all get 10 s, then
# SIGKILL for whatever is left.
end_descendants() {
  local pid tries deadline pause=no empty=0
  local -a found=() new
  local -A signalled=()
  below $$
  deadline=$((${EPOCHREALTIME//[!0-9]/} + 10000000))
  while ((${EPOCHREALTIME//[!0-9]/} < deadline)); do
    new=()
    for pid in "${found[@]}"; do
      [[ -n ${signalled[$pid]:-} ]] || { signalled[$pid]=1 && new+=("$pid"); }
    done
    if ((${#new[@]} > 0)); then
      # (Root's, under sudo, cannot be signalled from here; sudo relays the signals.)
      kill -INT "${new[@]}" 2>/dev/null
      kill -TERM "${new[@]}" 2>/dev/null
      kill -CONT "${new[@]}" 2>/dev/null
    elif [[ $pause == yes ]]; then
      sleep 0.1 7>&- 8>&- 9>&-
    fi
    pause=yes
    look
    ((empty < 2)) || return 0
  done
  for ((tries = 0; tries < 50; tries++)); do
    look
    ((empty < 2)) || return 0
    kill -KILL "${found[@]}" 2>/dev/null
    sleep 0.1 7>&- 8>&- 9>&-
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

# child [-C DIR] [-s] COMMAND...: runs the external COMMAND (in DIR, entered by its
# physical path; with -s, CMake, Ninja or CTest, in a session of its own where the caller
# ignores a signal) and returns its status.
child() {
  local dir=""
  [[ $1 != -C ]] || { dir=$2 && shift 2; }
  local -a start=("${defaults[@]}")
  [[ $1 != -s ]] || { start+=("${own_session[@]}") && shift; }
  ([[ -z $dir ]] || cd -P "$dir" || exit; exec "${start[@]}" "$@") &
  wait $!
}

# --- The locks of a build folder ---
# build/.FOLDER.lock is held exclusively to configure or build build/FOLDER, and shared to
# use what is built there without building (a ./run that finds its program up to date, a
# ./check running its tests), so that nobody sees a program half built; ./check also
# holds build/.FOLDER.tests.lock while it tests FOLDER, so that two ./check test it in
# turn. Who holds one exclusively says in it what it does, for the calls that wait.
# What a call starts keeps the descriptors of its locks, but for the program ./run runs
# and the handler's own commands: what a call killed outright (SIGKILL) leaves running
# keeps the folder from the next call, which waits for it.

# open_lock FD FILE: opens FILE on descriptor FD (7 or 9) to lock it, which lets go of the
# lock FD held; where the checkout cannot be written, for reading only, which serves for a
# shared lock. Fails where FILE can be neither created nor read.
open_lock() {
  case $1 in
    7) { exec 7>>"$2"; } 2>/dev/null || { exec 7<"$2"; } 2>/dev/null ;;
    9) { exec 9>>"$2"; } 2>/dev/null || { exec 9<"$2"; } 2>/dev/null ;;
  esac
}

# take_lock FD FILE -x|-s [FOLDER]: takes the lock open on FD. A wait of a second says
# nothing (a warm ./run holds it for some hundredths); a longer one is said, naming the
# call waited for where it is still running, or what it left running where it was killed,
# once per call however many locks it waits for.
waiting_said=no
take_lock() {
  local holder="" pid="" waited pattern
  if [[ $waiting_said == no ]]; then
    flock -w 1 "$3" "$1" &
    wait $! && return 0
    { read -r pid holder <"$2"; } 2>/dev/null || true
    waited="another ./run or ./check using ${4:-${2#"$root/"}}"
    if [[ $pid =~ ^[0-9]+$ && -n $holder ]]; then
      printf -v pattern "$marks" "$pid\\.[0-9]+"
      if is_running "$pid"; then
        waited=$holder
      elif grep -qsazE "$pattern" /proc/[0-9]*/environ; then
        waited="the processes left running by ${holder/, which is /, which ended while }"
      fi
    fi
    echo "$me: waiting for $waited." >&2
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
  child -C "$root" -s cmake --preset "$1" "${fresh[@]}" || status=$?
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
