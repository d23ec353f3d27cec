#!/bin/sh
# Plays the real game in a window on a virtual display and quits it through the back key's question: Escape asks,
# Escape again answers NO, so that the menu takes the next click; Escape asks once more and a click on YES saves the
# settings and ends the game by itself, with exit code 0.
# Run it under xvfb-run.
game=$1
. "$(dirname "$0")/game-window.sh"

# A point of the 1080 by 1920 design, given from the middle of the window and from its lower edge, in the window.
design_point() {
    awk -v w="$WIDTH" -v h="$HEIGHT" -v dx="$1" -v dy="$2" \
        'BEGIN { s = (w / 1080 < h / 1920) ? w / 1080 : h / 1920; printf "%d %d", w / 2 + dx * s, h - dy * s }'
}

click_at() {
    set -- $(design_point "$1" "$2")
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 1
}

back() {
    xdotool key Escape
    sleep 1
}

expect_running() {
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "the game ended $1"
        cat "$log"
        exit 1
    fi
}

start_game
# The keys go where the pointer is, as a tester's do.
set -- $(design_point 0 1400)
xdotool mousemove --window "$window" "$1" "$2"
back
expect_running "at the first Escape, which should only ask"
back
expect_running "at the second Escape, which should answer NO"
# The question is gone, so the menu's vibration button takes this click; under the question it would only close it.
click_at 300 388
back
# YES stands right of the middle on the question's row of buttons.
click_at 210 838

for _ in 1 2 3 4 5 6 7 8 9 10; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "the game did not quit on YES"
    kill -TERM "$pid"
    cat "$log"
    exit 1
fi
wait "$pid"
status=$?
if [ "$status" -ne 0 ]; then
    echo "the game quit on YES with exit code $status"
    cat "$log"
    exit 1
fi
echo "the game quit on YES with exit code 0"

# A fresh install has vibration on; the click between the questions switched it off, which is stored as 1.
expect_saved '"kel.haptic": *1' "the setting switched between the questions was"
