# A real window on a screen of double density takes a click and typed text, shows the web view and sleeps while idle;
# the web view shows a page of tables nested thousands deep at once.
source "$(dirname "$0")/common.sh"
isolate xvfb-run -a -s '-screen 0 1600x1800x24'

printf '#!/bin/sh\necho "opened $1" >>"$HOME/log"\n' >"$HOME/xdg-open"
chmod +x "$HOME/xdg-open"
PATH=$HOME:$PATH QT_SCALE_FACTOR=2 "$bin/probe" >>"$HOME/log" &
probe=$!
logged() { grep -qxF "$1" "$HOME/log"; }

focus_window
xdotool windowsize --sync "$window" 700 900
eventually logged 'size 700 900'

eventually sleeps "$probe"

click 100 50
xdotool type 'Hi, wordl'
xdotool key BackSpace Left
xdotool type l
xdotool key End
eventually logged 'text Hi, world'

xdotool key Return
eventually logged 'web view'
follows_link() {
    click 120 250
    sleep 0.5
    logged 'opened https://help.example/a'
}
eventually follows_link
[[ -z ${SCREENSHOT-} ]] || xwd -silent -id "$window" -out "$SCREENSHOT"

xdotool key Escape
wait $probe

# Each level of tables would double the time to lay the page out, which no patience outlasts, and thousands would
# exhaust the stack.
for levels in 20 3000; do
    expect "$(timeout $PATIENCE "$bin/probe" nested $levels)" shown
done
