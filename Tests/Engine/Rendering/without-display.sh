#!/bin/sh
# Runs the game with no display at all and expects one line that names the missing display, and a failure.
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$1" --data-dir "$(mktemp -d)" 2>&1)
status=$?
lines=$(printf '%s\n' "$output" | wc -l)
printf '%s\n' "$output"
if [ "$status" -eq 0 ]; then
    echo "expected a failure, got exit code 0"
    exit 1
fi
if [ "$lines" -ne 1 ]; then
    echo "expected one line, got $lines"
    exit 1
fi
case "$output" in
*display*) exit 0 ;;
*)
    echo "expected the message to name the display"
    exit 1
    ;;
esac
