# One member hands the phone to another by the back key while the key ring is out of reach, so that it keeps the
# first member's password and token. They are never used for the second member, and the next start removes them.
source "$(dirname "$0")/common.sh"
isolate dbus-run-session --config-file="$root/tests/system/session-bus.conf" -- \
    xvfb-run -a -s '-screen 0 1200x1400x24'

start_key_ring

start_service

# retype X Y TEXT: empties the field there and types the text into it.
retype() {
    click "$1" "$2"
    xdotool key --repeat 20 End BackSpace
    xdotool type "$3"
}

sign_in_as() {
    local before
    before=$(logins)
    retype 180 75 "$1"
    retype 180 117 kickoff
    click 252 158
    signed_in() { [[ $(logins) -gt $before ]]; }
    eventually signed_in
    eventually sleeps "$client"
}

back() {
    xdotool key Escape
    eventually sleeps "$client"
}

start_client
sign_in_as demo
[[ $(kept_password) == kickoff ]] || fail "the key ring does not hold the password"
kill $keyring
wait $keyring || true

back
sign_in_as rival
back
xdotool key Escape
wait $client

start_key_ring
expect "$(kept_password)" kickoff

start_client
sleep 2
expect "$(logins)" 2
kill $client
wait $client || true
expect "$(kept_password)" -
