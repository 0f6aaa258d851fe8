#!/usr/bin/env bash
# Runs build/tesselor on a virtual screen under a real window manager (Xvfb
# and openbox), to try it by hand, take a screenshot, or check its windows.
#   scripts/try-desktop.sh [--display N] [--size WxH] [--home DIR] [--program FILE]
#                          [--shot FILE [--after SECONDS]] [--check]
# --display  the X display number (default: a free one, printed)
# --size     the screen (default 1600x1000)
# --home     the data folder (default: a new empty one, so that your own files stay untouched)
# --program  the program to run (default build/tesselor)
# --shot     after SECONDS (default 5), a screenshot of the whole screen, then the program is ended
# --check    checks that both windows bear their titles and lie wholly on the screen, frames
#            included, that the main window has the focus, and that the program ends well on SIGTERM
# Otherwise it runs until the program ends; drive it meanwhile from another
# shell with DISPLAY=:N xdotool ..., and look with DISPLAY=:N import -window root shot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
display="" size=1600x1000 home="" shot="" after=5 check=0 program=build/tesselor
while (($#)); do
  case "$1" in
    --display) display=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --home) home=$2; shift 2 ;;
    --shot) shot=$2; shift 2 ;;
    --after) after=$2; shift 2 ;;
    --check) check=1; shift ;;
    --program) program=$2; shift 2 ;;
    *) sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
  esac
done
[[ -z $display || $display =~ ^[0-9]+$ ]] || { echo "try-desktop: --display takes a number" >&2; exit 2; }
[[ $size =~ ^([0-9]+)x([0-9]+)$ ]] || { echo "try-desktop: --size takes WIDTHxHEIGHT" >&2; exit 2; }
screen_w=${BASH_REMATCH[1]} screen_h=${BASH_REMATCH[2]}
[ -x "$program" ] || { echo "try-desktop: $program is missing; run ./run.sh or build first" >&2; exit 1; }
# 77: the checks are skipped, not failed, on a machine without these.
missing=77
((check)) || missing=1
need() {
  command -v "$1" >/dev/null || { echo "try-desktop: $1 is missing (Debian package $2)" >&2; exit $missing; }
}
need Xvfb xvfb
need openbox openbox
[ -z "$shot" ] || need import imagemagick
if ((check)); then
  need xdotool xdotool
  need xwininfo x11-utils
  need xprop x11-utils
fi
if [ -n "$display" ] && [ -e "/tmp/.X11-unix/X$display" ]; then
  echo "try-desktop: display :$display is taken; pick another" >&2
  exit 1
fi
scratch=$(mktemp -d /tmp/tesselor-try.XXXXXX)
[ -n "$home" ] || home="$scratch/home"
mkdir -p "$home"
# A session of its own: a Tesselor already running for this user elsewhere
# would otherwise be the single instance, and this one would only wake it.
runtime="$scratch/run"
mkdir -m 700 "$runtime"
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$runtime" "$scratch/display"
  # A new data folder stays for a look after a try, not after a check.
  if ((check)) || [ "$home" != "$scratch/home" ]; then rm -rf "$scratch"; fi
}
trap cleanup EXIT

if [ -n "$display" ]; then
  Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.05
  done
else
  # Xvfb picks a free display and writes its number.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    display=$(tr -dc 0-9 <"$scratch/display")
    [ -n "$display" ] && break
    sleep 0.05
  done
  [ -n "$display" ] || { echo "try-desktop: Xvfb did not start" >&2; exit 1; }
fi
export DISPLAY=":$display"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

echo "DISPLAY=:$display  screen $size  data folder $home"
XDG_RUNTIME_DIR="$runtime" TESSELOR_HOME="$home" QT_QPA_PLATFORM=xcb "$program" &
app=$!
pids+=($app)

# The client rectangle of a window, widened by its frame: x y w h.
outer() {
  local info x y w h extents l r t b
  info=$(xwininfo -id "$1")
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  w=$(awk '/^ *Width:/ {print $2}' <<<"$info")
  h=$(awk '/^ *Height:/ {print $2}' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r l r t b <<<"${extents:-0,0,0,0}"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

if ((check)); then
  main="" preview=""
  for _ in $(seq 150); do
    main=$(xdotool search --onlyvisible --name '^Tesselor : designing$' 2>/dev/null | head -n 1 || true)
    preview=$(xdotool search --onlyvisible --name '^Tesselor : preview$' 2>/dev/null | head -n 1 || true)
    [ -n "$main" ] && [ -n "$preview" ] && break
    sleep 0.1
  done
  status=0
  [ -n "$main" ] || { echo "FAIL: no window titled \"Tesselor : designing\""; status=1; }
  [ -n "$preview" ] || { echo "FAIL: no window titled \"Tesselor : preview\""; status=1; }
  # The placement runs once the frames are known: wait until nothing moves for a
  # second and both windows are on the screen, or 15 s on a loaded machine.
  on_screen() {
    local id x y w h
    for id in "$main" "$preview"; do
      [ -n "$id" ] || continue
      read -r x y w h <<<"$(outer "$id")"
      ((x >= 0 && y >= 0 && x + w <= screen_w && y + h <= screen_h)) || return 1
    done
  }
  last="" same=0
  for _ in $(seq 60); do
    now="$( [ -n "$main" ] && outer "$main"; [ -n "$preview" ] && outer "$preview")"
    if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; last=$now; fi
    if ((same >= 4)) && on_screen; then break; fi
    ((same < 20)) || break  # still for 5 s off the screen: it stays there
    sleep 0.25
  done
  for pair in "designing:$main" "preview:$preview"; do
    name=${pair%%:*} id=${pair#*:}
    [ -n "$id" ] || continue
    read -r x y w h <<<"$(outer "$id")"
    echo "$name: ${w}x${h} at ($x, $y), frame included"
    if ((x < 0 || y < 0 || x + w > screen_w || y + h > screen_h)); then
      echo "FAIL: the $name window is not wholly on the ${size} screen"
      status=1
    fi
  done
  active=$(xdotool getactivewindow 2>/dev/null || true)
  if [ -n "$main" ] && [ "$active" != "$main" ]; then
    echo "FAIL: the focus is not in the main window (active: $(xdotool getwindowname "$active" 2>/dev/null || echo none))"
    status=1
  fi
  kill -TERM "$app"
  rc=0
  wait "$app" || rc=$?
  [ "$rc" -eq 0 ] || { echo "FAIL: the program ended with status $rc on SIGTERM"; status=1; }
  for f in Config.qvx PersoPap.qvx Current.qvx; do
    [ -s "$home/$f" ] || { echo "FAIL: $f was not written at exit"; status=1; }
  done
  ((status)) || echo "windows on the $size screen: ok"
  exit $status
fi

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
