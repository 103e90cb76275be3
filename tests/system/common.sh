# Shared by the scripts of this folder, each of which gets the folder of the programs as its argument.
set -euo pipefail

bin=$1
root=$(cd "$(dirname "$0")/../.." && pwd)

# Runs the script again in an empty home, inside the given command (a display or a bus of its own).
isolate() {
    [[ -z ${KORBALT_TEST_HOME-} ]] || return 0
    local home status=0
    home=$(mktemp -d)
    env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u QT_QPA_PLATFORM \
        KORBALT_TEST_HOME=1 HOME="$home" XDG_RUNTIME_DIR="$home" "$@" bash "$0" "$bin" || status=$?
    rm -rf "$home"
    exit $status
}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

expect() {
    [[ $1 == "$2" ]] || fail "got \"$1\", expected \"$2\""
}

# Real seconds that a wait for a program lasts: far beyond what a loaded machine takes, and within ctest's limit.
PATIENCE=120

# eventually COMMAND...: waits until it succeeds.
eventually() {
    for _ in $(seq $((PATIENCE * 10))); do
        "$@" && return
        sleep 0.1
    done
    fail "never true: $*"
}

# Waits for the program's window, gives it the keyboard and sets $window.
focus_window() {
    window=$(timeout $PATIENCE xdotool search --sync --onlyvisible --name '^Korbalt$')
    xdotool windowfocus --sync "$window"
}

# click X Y, in pixels of the window.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# Starts an unlocked key ring on the session bus, sets $keyring to its process and waits until it answers.
start_key_ring() {
    gnome-keyring-daemon --foreground --unlock --components=secrets <<<'key ring password' >/dev/null &
    keyring=$!
    key_ring_is_up() {
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
            string:org.freedesktop.secrets | grep -q true
    }
    eventually key_ring_is_up
}

# Starts the stand-in service as $service, logging what it receives to $HOME/service, and takes its settings into the
# environment. It and the key ring end with the script.
start_service() {
    "$bin/standin" --log >"$HOME/service" &
    service=$!
    trap 'kill $service ${keyring-} 2>/dev/null' EXIT
    eventually grep -q '^DEMO_PASSWORD=' "$HOME/service"
    local key value
    while IFS== read -r key value; do
        if [[ $key == KORBALT_* ]]; then export "$key=$value"; fi
    done <"$HOME/service"
}

# How many sign-ins have reached the service.
logins() { grep -cxF "received login" "$HOME/service" || true; }

# tap X Y: a press held as long as a finger's, since lists take a press released before the next frame for no tap.
tap() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    sleep 0.15
    xdotool mouseup 1
}

# sleeps PID: the process's main thread is not woken once in a second and a half.
sleeps() {
    local before
    before=$(grep '^voluntary_ctxt_switches' "/proc/$1/status")
    sleep 1.5
    [[ $(grep '^voluntary_ctxt_switches' "/proc/$1/status") == "$before" ]]
}

# The password that the key ring holds for the client, or "-" where it holds none.
kept_password() { QT_QPA_PLATFORM=offscreen "$bin/probe" client; }

# Starts the client as $client in a window of a phone's size, and waits until it rests.
start_client() {
    "$bin/korbalt" &
    client=$!
    focus_window
    xdotool windowsize --sync "$window" 360 640
    eventually sleeps "$client"
}
