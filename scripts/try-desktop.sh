#!/usr/bin/env bash
# Runs build/tesselor on a virtual screen under a real window manager (Xvfb
# and openbox), to try it by hand or take a screenshot.
#   scripts/try-desktop.sh [--display N] [--size WxH] [--home DIR] [--shot FILE [--after SECONDS]]
# --display  the X display number (default 99)
# --size     the screen (default 1600x1000)
# --home     the data folder (default: a new empty one, so that your own files stay untouched)
# --shot     after SECONDS (default 5), a screenshot of the whole screen, then the program is ended
# Without --shot it runs until the program ends; drive it meanwhile from another
# shell with DISPLAY=:N xdotool ..., and look with DISPLAY=:N import -window root shot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
display=99 size=1600x1000 home="" shot="" after=5
while (($#)); do
  case "$1" in
    --display) display=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --home) home=$2; shift 2 ;;
    --shot) shot=$2; shift 2 ;;
    --after) after=$2; shift 2 ;;
    *) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
  esac
done
[[ $display =~ ^[0-9]+$ ]] || { echo "try-desktop: --display takes a number" >&2; exit 2; }
[[ $size =~ ^[0-9]+x[0-9]+$ ]] || { echo "try-desktop: --size takes WIDTHxHEIGHT" >&2; exit 2; }
[ -x build/tesselor ] || { echo "try-desktop: build/tesselor is missing; run ./run.sh or build first" >&2; exit 1; }
for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "try-desktop: $tool is missing (Debian packages xvfb, openbox)" >&2; exit 1; }
done
if [ -n "$shot" ]; then
  command -v import >/dev/null || { echo "try-desktop: import is missing (Debian package imagemagick)" >&2; exit 1; }
fi
[ -e "/tmp/.X11-unix/X$display" ] && { echo "try-desktop: display :$display is taken; pick another" >&2; exit 1; }
if [ -z "$home" ]; then
  home=$(mktemp -d /tmp/tesselor-try.XXXXXX)
fi
mkdir -p "$home"

# A session of its own: a Tesselor already running for this user elsewhere
# would otherwise be the single instance, and this one would only wake it.
runtime=$(mktemp -d /tmp/tesselor-run.XXXXXX)
chmod 700 "$runtime"
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.05
done
export DISPLAY=":$display"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

echo "DISPLAY=:$display  screen $size  data folder $home"
XDG_RUNTIME_DIR="$runtime" TESSELOR_HOME="$home" QT_QPA_PLATFORM=xcb build/tesselor &
app=$!
pids+=($app)
if [ -z "$shot" ]; then
  wait "$app" || true
  exit 0
fi
sleep "$after"
import -window root "$shot"
echo "screenshot: $shot"
# The normal way out: the program writes its files on SIGTERM.
kill -TERM "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
