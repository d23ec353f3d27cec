#!/bin/sh
# Plays the real game in a window on a virtual display: waits for the main menu, clicks the vibration button with a
# real pointer event, closes the window, and expects the switched setting in the player's data folder.
# Run it under xvfb-run.
game=$1
. "$(dirname "$0")/game-window.sh"

start_game
# The menu is laid out on a 1080 by 1920 design, scaled to fit and standing on the window's lower edge; the
# vibration button's middle is 300 to the right of the middle and 388 up.
x=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = (w / 1080 < h / 1920) ? w / 1080 : h / 1920; printf "%d", w / 2 + 300 * s }')
y=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = (w / 1080 < h / 1920) ? w / 1080 : h / 1920; printf "%d", h - 388 * s }')
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 1
stop_game

# A fresh install has vibration on; one click switches it off, which is stored as 1.
expect_saved '"kel.haptic": *1' "the switched-off vibration was"
