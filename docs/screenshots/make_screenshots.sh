#!/usr/bin/env bash
# Redraws the screenshots that the AppStream metadata names (software centres show them): the
# main window with the first worked design typed in and calculated, and the tube analysis window
# it opens with Ctrl+T. Runs the built program under a 96-dpi virtual X server of its own.
# Usage: docs/screenshots/make_screenshots.sh [BUILD_DIR]      (default: build)
# Needs xvfb-run, xdotool and ImageMagick (tools/bootstrap installs them). Look at the images
# before committing them.
set -euo pipefail
script=$(realpath "$0")
shots=$(dirname "$script")
cd "$shots/../.."
build_dir=${1:-build}
program="$PWD/$build_dir/bin/capillary-design"
[ -x "$program" ] || { echo "no $program; build it first (tools/bootstrap $build_dir)" >&2; exit 1; }

if [ -z "${DISPLAY:-}" ]; then
  # -noreset: a server that resets when its last client leaves can refuse the next one.
  exec xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 1366x768x24 -dpi 96 -noreset" \
    "$script" "$build_dir"
fi
unset QT_QPA_PLATFORM  # the real X server, not the tests' offscreen platform
for ((wait = 0; wait < 100; wait++)); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done

# The window named NAME of the program, once it is on screen.
window_named() {
  local id
  for ((wait = 0; wait < 300; wait++)); do
    kill -0 "$pid" 2>/dev/null || { echo "capillary-design ended early" >&2; exit 1; }
    id=$(xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -n 1) &&
      [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "no window named $1 after 30 s" >&2
  exit 1
}

# Saves window ID, as drawn on the screen, to FILE (without time stamps, so that an unchanged
# picture gives the same file).
shoot() {
  local geometry
  geometry=$(xdotool getwindowgeometry "$1" | awk '
    /Position/ { split($2, p, ","); x = p[1]; y = p[2] }
    /Geometry/ { print $2 "+" x "+" y }')
  import -window root -crop "$geometry" +repage -strip "$2"
  echo "$2: $(identify -format '%wx%h' "$2")"
}

"$program" --no-splash &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
main=$(window_named '^Tolmerk Capillary Tube Design$')
sleep 1
xdotool windowfocus --sync "$main"
# The first worked design, field by field in the window's tab order: R22 (the first
# refrigerant), 1 ton, 40 F evaporating, 110 F condensing, 10 F subcooling, 10 psi/ft, one
# circuit; then Calculate.
xdotool key Down
for text in 1 40 110 10; do
  xdotool key Tab
  xdotool type --delay 50 "$text"
done
xdotool key Tab ctrl+a
xdotool type --delay 50 10
xdotool key Tab
xdotool type --delay 50 1
xdotool key Tab space
sleep 1.5
shoot "$main" "$shots/main-window.png"

xdotool key ctrl+t
analysis=$(window_named '^Tube analysis$')
sleep 2
shoot "$analysis" "$shots/tube-analysis.png"
