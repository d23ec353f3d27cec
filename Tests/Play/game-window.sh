# Shared steps of the tests that play the real game in a window on a virtual display; sourced by them, with the
# game's path in $game. After start_game, $window is the game's window and $WIDTH and $HEIGHT its size.
data=$(mktemp -d)
log="$data/../$(basename "$data").log"
trap 'rm -rf "$data" "$log"' EXIT

# Starts the game on an empty data folder and waits until its main menu shows.
start_game() {
    "$game" --data-dir "$data" >"$log" 2>&1 &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^PlonkyHopper$" | head -n 1)
    if [ -z "$window" ]; then
        echo "no window appeared"
        cat "$log"
        kill "$pid" 2>/dev/null
        exit 1
    fi
    # The loading screen fades out within a second and a half of start-up in a release build; a sanitized build on a
    # busy machine takes several times as long.
    sleep 8
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

# Closes the window, which asks the game to quit and so flushes its settings, and expects a clean exit.
stop_game() {
    kill -TERM "$pid"
    wait "$pid"
    status=$?
    if [ "$status" -ne 0 ]; then
        echo "the game ended with exit code $status"
        cat "$log"
        exit 1
    fi
}

# Expects a line matching the pattern in the data folder, or says what was missing and fails.
expect_saved() {
    if ! grep -rqsE "$1" "$data"; then
        echo "$2 not saved in the data folder:"
        ls -R "$data"
        cat "$log"
        exit 1
    fi
    echo "$2 saved"
}
