#!/bin/sh
# Plays the real game in a window on a virtual display: waits for the main menu, opens the debug console with the
# backquote key, types a command that grants coins, closes the console and the window, and expects the coins in the
# player's data folder.
# Run it under xvfb-run.
game=$1
. "$(dirname "$0")/game-window.sh"

start_game
# The keys go where the pointer is, as a tester's do.
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 4))
xdotool key grave
sleep 0.5
xdotool type --delay 40 "AddCoins 37"
xdotool key Return
sleep 0.5
xdotool key grave
sleep 1
stop_game

expect_saved '"kel.resource.SoftCurrency": *37' "the coins granted on the console were"
