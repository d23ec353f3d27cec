#!/bin/sh
# Plays the real game in a window on a virtual display: waits for the main menu, clicks the vibration button with a
# real pointer event, closes the window, and expects the switched setting in the player's data folder.
# Run it under xvfb-run.
game=$1
content=$2
data=$(mktemp -d)
log="$data/../$(basename "$data").log"
trap 'rm -rf "$data" "$log"' EXIT

"$game" --data-dir "$data" >"$log" 2>&1 &
pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name "^PlonkyHopper$" | head -n 1)
if [ -z "$window" ]; then
    echo "no window appeared"
    cat "$log"
    kill "$pid" 2>/dev/null
    exit 1
fi
# The loading screen fades out within a second and a half of start-up.
sleep 4

eval "$(xdotool getwindowgeometry --shell "$window")"
# The menu is laid out on a 1080 by 1920 design, scaled to fit and standing on the window's lower edge; the
# vibration button's middle is 300 to the right of the middle and 230 up.
x=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = (w / 1080 < h / 1920) ? w / 1080 : h / 1920; printf "%d", w / 2 + 300 * s }')
y=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = (w / 1080 < h / 1920) ? w / 1080 : h / 1920; printf "%d", h - 230 * s }')
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 1

# Closing the window asks the game to quit, which flushes its settings.
kill -TERM "$pid"
wait "$pid"
status=$?
if [ "$status" -ne 0 ]; then
    echo "the game ended with exit code $status"
    cat "$log"
    exit 1
fi
# A fresh install has vibration on; one click switches it off, which is stored as 1.
if ! grep -rqsE '"kel.haptic": *1' "$data"; then
    echo "the switched-off vibration was not saved in the data folder:"
    ls -R "$data"
    cat "$log"
    exit 1
fi
echo "the vibration setting was saved"
