# A member signs out while the key ring is out of reach; the password and token it still holds are never used again:
# they go when the key ring is back, before the client ends or at its next start, which signs nobody in.
source "$(dirname "$0")/common.sh"
isolate dbus-run-session --config-file="$root/tests/system/session-bus.conf" -- \
    xvfb-run -a -s '-screen 0 1200x1400x24'

start_key_ring

start_service

# The user name is filled in from the last run; the password is typed.
sign_in() {
    local before
    before=$(logins)
    click 180 117
    xdotool type kickoff
    click 252 158
    signed_in() { [[ $(logins) -gt $before ]] && grep -qxF "received getRefObject" "$HOME/service"; }
    eventually signed_in
    eventually sleeps "$client"
}

# Log Out on the league picker, with the key ring gone.
sign_out_out_of_reach() {
    [[ $(kept_password) == kickoff ]] || fail "the key ring does not hold the password"
    kill $keyring
    wait $keyring || true
    tap 40 312
    eventually sleeps "$client"
    start_key_ring
}

start_client
click 180 75
xdotool type demo
sign_in
sign_out_out_of_reach

# The back key on the sign-in page ends the client, which tries the removal again first.
xdotool key Escape
wait $client
expect "$(kept_password)" -

start_client
sign_in
sign_out_out_of_reach
kill $client
wait $client || true
expect "$(kept_password)" kickoff

start_client
sleep 2
expect "$(logins)" 2
kill $client
wait $client || true
expect "$(kept_password)" -
