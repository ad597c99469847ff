#!/usr/bin/env bash
# Runs a command beside the real screen reader: in a private desktop session
# (session.sh), Orca in French speaks through speech-dispatcher and espeak-ng
# into a silent sound server, and both write what is said to logs in
# $TORVELIN_SPEECH_DIR: orca.log (Orca's debug output, flushed line by line)
# and speechd/ (speech-dispatcher at log level 5: the text given to espeak).
# Exits 77 (skipped) when Orca cannot be started here.
# Usage: orca.sh command [args...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# Orca does not start while another Orca of the same user runs (it looks for
# one by name): each run gets processes of its own, in a PID namespace of its
# own, which also ends every one of them when the run ends. So listening
# runs may go side by side. Where no namespace can be made, they take turns.
if [ "${TORVELIN_OWN_PIDS:-}" != 1 ]; then
  export TORVELIN_OWN_PIDS=1
  own=(unshare --pid --fork --mount-proc --kill-child)
  [ "$(id -u)" -eq 0 ] || own=(unshare --user --map-current-user --pid --fork --mount-proc --kill-child)
  # The namespace's first process is a shell that only waits: xvfb-run, as
  # that first process, would never hear that its server is ready.
  if "${own[@]}" true 2>/dev/null; then exec "${own[@]}" /bin/bash -c '"$@"; exit $?' orca.sh "$0" "$@"; fi
  exec flock "${TMPDIR:-/tmp}/torvelin-orca-$(id -u).lock" "$0" "$@"
fi
if [ "${TORVELIN_IN_SESSION:-}" != 1 ]; then exec "$here/session.sh" "$0" "$@"; fi

skip() { echo "orca.sh: skipped: $*" >&2; exit 77; }
for tool in orca speech-dispatcher pulseaudio xdotool; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup.sh installs it)"
done

dir=${TORVELIN_SPEECH_DIR:-$(mktemp -d)}
mkdir -p "$dir"
export TORVELIN_SPEECH_DIR=$dir
# A home of its own: Orca's settings and speech-dispatcher's configuration,
# sockets and sound server live there and go with it.
export HOME=$dir/home XDG_RUNTIME_DIR=$dir/run XDG_CONFIG_HOME=$dir/home/.config XDG_DATA_HOME=$dir/home/.local/share
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/orca" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export LANGUAGE=fr

pids=()
cleanup() {
  # Orca may ignore SIGTERM: each process is ended by its id, then killed.
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  sleep 1
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
}
trap cleanup EXIT

# Sound goes to a sink that plays nothing.
pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n \
  --load=module-null-sink --load="module-native-protocol-unix" --load=module-always-sink \
  >"$dir/pulse.log" 2>&1 &
pids+=($!)

mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$dir/speechd"
cp -r /etc/speech-dispatcher/. "$XDG_CONFIG_HOME/speech-dispatcher/"
cat >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
DefaultLanguage "fr"
DefaultModule espeak-ng
AudioOutputMethod "pulse"
CONF
speech-dispatcher --run-single -l 5 -L "$dir/speechd" -t 0 -C "$XDG_CONFIG_HOME/speech-dispatcher" \
  >"$dir/speechd.out" 2>&1 &
pids+=($!)

cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<'PY'
# Orca buffers its debug file: every line is flushed as it is written.
import orca.debug as debug
_println = debug.println
def _flushed(level, text="", timestamp=False):
    _println(level, text, timestamp)
    if debug.debugFile:
        debug.debugFile.flush()
debug.println = _flushed

# French speech, whatever locale the machine has.
import orca.settings as settings
from orca.acss import ACSS
settings.voices[settings.DEFAULT_VOICE] = ACSS({"family": {"name": None, "lang": "fr", "dialect": "FR", "variant": None}})
# No braille display here.
settings.enableBraille = False
PY

# Orca, up to three times, until the speech server hears its greeting.
started=0
for attempt in 1 2 3; do
  orca --debug-file "$dir/orca.log" >"$dir/orca.out" 2>&1 &
  orca_pid=$!
  pids+=($orca_pid)
  for _ in $(seq 1 60); do
    if grep -q "SPEECH OUTPUT: 'Lecteur d" "$dir/orca.log" 2>/dev/null; then started=1; break; fi
    kill -0 "$orca_pid" 2>/dev/null || break
    sleep 1
  done
  [ $started = 1 ] && break
  echo "orca.sh: Orca spoke nothing (attempt $attempt)" >&2
  kill "$orca_pid" 2>/dev/null || true
  sleep 1
  kill -9 "$orca_pid" 2>/dev/null || true
done
if [ $started != 1 ]; then
  tail -5 "$dir/orca.out" "$dir/speechd.out" >&2 || true
  skip "Orca did not start speaking in three attempts"
fi

"$@"
