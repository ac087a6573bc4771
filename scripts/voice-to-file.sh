#!/usr/bin/env bash
# Runs a command with a speech service of its own whose sound goes into a WAV
# file instead of a sound card: the voice can be checked on a machine without
# speakers (or heard later with any player). The service's log lands beside
# it (voice.log for voice.wav).
#   scripts/voice-to-file.sh voice.wav build/marrowby-trevanto
#   scripts/voice-to-file.sh voice.wav spd-say -w -l fr "Anna, moins 4"
# Needs speech-dispatcher and speech-dispatcher-espeak-ng (scripts/packages-app.txt).
set -euo pipefail
if [[ $# -lt 2 ]]; then
    echo "usage: $0 <out.wav> <command> [arguments]" >&2
    exit 2
fi
out=$(realpath -m "$1")
shift
work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/conf" "$work/home" "$work/run"
chmod 700 "$work/run"
cp -r /etc/speech-dispatcher/. "$work/conf/"
# The service plays through ALSA, whose default device is a file here.
sed -i 's/^#\? *AudioOutputMethod .*/AudioOutputMethod "alsa"/' "$work/conf/speechd.conf"
cat > "$work/home/.asoundrc" <<ASOUND
pcm.!default {
    type file
    slave.pcm "null"
    file "$out"
    format "wav"
}
ASOUND
rm -f "$out"
socket=$work/run/speechd.sock
HOME=$work/home XDG_RUNTIME_DIR=$work/run speech-dispatcher -s -t 0 -l 4 -L "$work" -C "$work/conf" \
    -S "$socket" -P "$work/run/pid" >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 50); do [[ -S $socket ]] && break; sleep 0.1; done
status=0
SPEECHD_ADDRESS=unix_socket:$socket "$@" || status=$?
kill "$server" 2>/dev/null || true
wait "$server" 2>/dev/null || true
# What the service was asked to say, and how it went, beside the sound.
cp "$work/speech-dispatcher.log" "${out%.wav}.log" 2>/dev/null || true
# What was said: the samples after the WAV header (its length fields stay
# empty, as the file device writes them only on a clean close).
python3 - "$out" <<'PY'
import math, struct, sys
try:
    data = open(sys.argv[1], "rb").read()
except OSError:
    data = b""
channels, rate = struct.unpack("<HI", data[22:28]) if len(data) >= 44 else (1, 1)
n = (len(data) - 44) // 2 if len(data) >= 44 else 0
samples = struct.unpack(f"<{n}h", data[44:44 + n * 2])
loud = sum(1 for s in samples if abs(s) > 1000)
rms = math.sqrt(sum(s * s for s in samples) / n) if n else 0
print(f"{sys.argv[1]}: {n / channels / rate:.2f} s of sound ({rate} Hz, {channels} channel(s)), "
      f"rms {rms:.0f}, {loud} samples louder than 1000 of 32767")
PY
exit $status
