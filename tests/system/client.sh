# The client in a real window signs in to the stand-in service and opens a league, as a member's mouse and keys do;
# started again, it signs in with what it kept in the key ring, and no file holds the password.
source "$(dirname "$0")/common.sh"
isolate dbus-run-session -- xvfb-run -a -s '-screen 0 1200x1400x24'

start_key_ring

start_service

received() { grep -qxF "received $1" "$HOME/service"; }

"$bin/korbalt" &
client=$!
focus_window
xdotool windowsize --sync "$window" 360 640

# On the sign-in page nothing moves, so the client paints nothing and wakes for nothing.
eventually sleeps "$client"

click 180 75
xdotool type demo
click 180 117
xdotool type kickoff
click 252 158
eventually received login
eventually received getRefObject

# The first league of the picker.
opens_league() {
    tap 100 110
    sleep 0.5
    received getLeagueHomeInfo
}
eventually opens_league
[[ -z ${SCREENSHOT-} ]] || xwd -silent -id "$window" -out "$SCREENSHOT"

kill $client
wait $client || true

"$bin/korbalt" &
client=$!
signed_in_again() { [[ $(logins) == 2 ]]; }
eventually signed_in_again
kill $client
wait $client || true
! grep -rqs kickoff "$HOME" --exclude=service || fail "a file holds the password"
