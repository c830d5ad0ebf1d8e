# scripts/lib.sh, sourced by ./run, ./check and scripts/prerequisites, which set $me (the
# name in their messages) and $root (the checkout) first: children that end with their
# caller, the locks of a build folder, and what is checked before one is configured.

# --- Children that end with the caller ---
# SIGINT, SIGTERM or SIGHUP ends the caller at once with the conventional status, once
# every process it started, theirs included, has ended: nothing goes on after it, and no
# lock stays held. A trap runs only between commands, so every child runs in the
# background and is waited for, which a trapped signal interrupts at once. Bash makes its
# background children ignore SIGINT and SIGQUIT; `env --default-signal` undoes that, so that
# a Ctrl-C at the terminal reaches them as it would in the foreground.

# Fills `found` with the processes below PID, from every process's parent in /proc.
find_descendants() {
  local stat line pid rest
  local -A children=()
  for stat in /proc/[0-9]*/stat; do
    { IFS= read -r line <"$stat"; } 2>/dev/null || continue
    pid=${line%% *}
    # The name, in parentheses, may hold anything; the state and the parent follow it.
    rest=${line##*) }
    rest=${rest#* }
    children[${rest%% *}]+=" $pid"
  done
  found=()
  local -a queue=("$1")
  while ((${#queue[@]} > 0)); do
    pid=${queue[0]}
    queue=("${queue[@]:1}")
    for rest in ${children[$pid]:-}; do
      found+=("$rest")
      queue+=("$rest")
    done
  done
}

# Living, and not a zombie waiting for its parent.
is_running() {
  local line
  { IFS= read -r line <"/proc/$1/stat"; } 2>/dev/null || return 1
  line=${line##*) }
  [[ ${line%% *} != Z ]]
}

# Stops every descendant, until no new one appears, so that none starts another
# meanwhile; then ends them, with SIGKILL for those still there after 10 s.
# What runs as root under sudo is reached through sudo, which relays the signal.
end_descendants() {
  local pid more=yes tries
  local -A held=()
  while [[ $more == yes ]]; do
    more=no
    find_descendants $$
    for pid in "${found[@]}"; do
      [[ -z ${held[$pid]:-} ]] || continue
      held[$pid]=1
      more=yes
      kill -STOP "$pid" 2>/dev/null || true
    done
  done
  ((${#held[@]} > 0)) || return 0
  # SIGINT first, which a shell does not report as it reports a child ended by SIGTERM;
  # SIGTERM for those that ignore it (bash's background children).
  kill -INT "${!held[@]}" 2>/dev/null || true
  kill -TERM "${!held[@]}" 2>/dev/null || true
  kill -CONT "${!held[@]}" 2>/dev/null || true
  for ((tries = 0; tries < 100; tries++)); do
    for pid in "${!held[@]}"; do
      is_running "$pid" || unset 'held[$pid]'
    done
    ((${#held[@]} > 0)) || return 0
    sleep 0.1
  done
  kill -KILL "${!held[@]}" 2>/dev/null || true
}

on_signal() {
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
# nothing (a warm ./run holds it for some hundredths); a longer one is said once, naming
# the call waited for where it is still running.
take_lock() {
  local status=0 holder="" pid=""
  flock -n "$3" "$1" && return 0
  flock -w 1 "$3" "$1" &
  wait $! || status=$?
  ((status != 0)) || return 0
  { read -r pid holder <"$2"; } 2>/dev/null || true
  if [[ $pid =~ ^[0-9]+$ && -n $holder ]] && is_running "$pid"; then
    echo "$me: waiting for $holder." >&2
  else
    echo "$me: waiting for another ./run or ./check using ${4:-${2#"$root/"}}." >&2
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
# sources and leaves the other's alone.
configure() {
  local folder=$root/build/$1 status=0 free=""
  local -a fresh=()
  refuse_unusable_path
  if cached_source "$folder" && ! [[ $cached -ef $root ]]; then
    echo "$me: build/$1 was configured for ${cached@Q}, not for this checkout; configuring it afresh." >&2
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
