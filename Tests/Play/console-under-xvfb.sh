#!/bin/sh
# Plays the real game in a window on a virtual display: waits for the main menu, opens the debug console with the
# backquote key, types a command that grants coins, closes the console and the window, and expects the coins in the
# player's data folder.
# Run it under xvfb-run.
game=$1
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

# The keys go where the pointer is, as a tester's do.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 4))
xdotool key grave
sleep 0.5
xdotool type --delay 40 "AddCoins 37"
xdotool key Return
sleep 0.5
xdotool key grave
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
if ! grep -rqsE '"kel.resource.SoftCurrency": *37' "$data"; then
    echo "the coins granted on the console were not saved in the data folder:"
    ls -R "$data"
    cat "$log"
    exit 1
fi
echo "the coins granted on the console were saved"
