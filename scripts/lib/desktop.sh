# A display and a Wine prefix for programs that are run unattended.
# shellcheck shell=bash

# Starts an X server of this script's own; it ends with the script.
use_own_display() {
    need_packages xvfb xauth
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
    XVFB_PID=$!
    trap stop_desktop EXIT
    until [[ -s $number_file ]]; do
        kill -0 "$XVFB_PID" 2>/dev/null || die "Xvfb did not start"
        sleep 0.05
    done
    DISPLAY=:$(<"$number_file")
    export DISPLAY
    rm -f "$number_file"
}

# Points Wine at this checkout's own prefix, so that no other Windows program is seen or disturbed.
use_wine() {
    export WINEPREFIX=$ROOT/build/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
    export LC_ALL=C.UTF-8
    WINE_IN_USE=1
    trap stop_desktop EXIT
    mkdir -p "$WINEPREFIX"
    wineserver --persistent >/dev/null 2>&1 || true
    wineboot >/dev/null 2>&1
}

stop_desktop() {
    [[ -z ${WINE_IN_USE:-} ]] || wineserver --kill 2>/dev/null || true
    [[ -z ${XVFB_PID:-} ]] || kill "$XVFB_PID" 2>/dev/null || true
}
