#!/bin/sh
# Runs the game without a display, then without OpenGL ES, and expects each time one line that names what is
# missing, and a failure.
game=$1
failed=0

expect_one_line() {
    what=$1
    word=$2
    shift 2
    output=$("$@" "$game" --data-dir "$(mktemp -d)" 2>&1)
    status=$?
    lines=$(printf '%s\n' "$output" | wc -l)
    printf '%s: %s\n' "$what" "$output"
    if [ "$status" -eq 0 ]; then
        echo "$what: expected a failure, got exit code 0"
        failed=1
    elif [ "$lines" -ne 1 ]; then
        echo "$what: expected one line, got $lines"
        failed=1
    else
        case "$output" in
        *"$word"*) ;;
        *)
            echo "$what: expected the message to name $word"
            failed=1
            ;;
        esac
    fi
}

expect_one_line "no display" "display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER
expect_one_line "no OpenGL ES" "OpenGL ES" env SDL_VIDEODRIVER=offscreen SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so.1
exit $failed
