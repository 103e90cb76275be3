# The driver's command line and command language, as programs outside the repo rely on them.
source "$(dirname "$0")/common.sh"
isolate

layout=$HOME/layout.xml
cat >"$layout" <<'XML'
<vertical background="#FF0000" border="false">
  <button id="go" alignH="fill">Go</button>
  <input id="name" alignH="fill" password="true"/>
</vertical>
XML

# Each line is a command and a pattern for its answer.
conversation='
listen go buttonClicked | {}
down 20 15              | {}
up 20 15                | {}
events                  | {"events":\[\["go","buttonClicked"\]\]}
events                  | {"events":\[\]}
type x                  | {"error":*}
down 40 60              | {}
up 40 60                | {}
type a b                | {}
key backspace           | {}
tree                    | {"class":"Stage",*"class":"UIButtonX","name":"go","visible":true,"origin":\[0,0\],*"text":"\*\*"*
frames 2                | {}
resize 200 300          | {}
pixel 199 299           | {"rgb":16711680}
pixel 200 0             | {"error":*}
png /nonexistent/x.png  | {"error":*}
down 1                  | {"error":*}
frames 1 2              | {"error":*}
listen nobody change    | {"error":*}
dance                   | {"error":*}
settle                  | {}
outside                 | {"exited":false,"urls":\[\],"sounds":\[\],"webView":null,"uncaught":\[\]}'

mapfile -t commands < <(sed -n 's/ *|.*//p' <<<"$conversation")
mapfile -t patterns < <(sed -n 's/[^|]*| //p' <<<"$conversation")
printf '%s\n' "${commands[@]}" | "$bin/drive" "$layout" >"$HOME/answers"
mapfile -t answers <"$HOME/answers"
expect "${#answers[@]}" "${#commands[@]}"
for i in "${!commands[@]}"; do
    [[ ${answers[i]} == ${patterns[i]} ]] || fail "${commands[i]} was answered with ${answers[i]}"
done

# refused PATTERN ARGUMENT...: one line that names the problem, and a failure.
refused() {
    local message
    ! message=$("$bin/drive" "${@:2}" 2>&1 </dev/null) || fail "accepted: ${*:2}"
    [[ $message == *$1* && $message != *$'\n'* ]] || fail "${*:2} was refused with: $message"
}
refused '--size' --size 0x10 "$layout"
refused '--colour' --colour "$layout"
refused '--stores takes a folder' --stores --client
refused 'missing.xml' missing.xml
refused 'no display' --window "$layout"
KORBALT_SERVICE_HOST=https://a/b refused SERVICE_HOST --client
KORBALT_CA_FILE=$layout refused 'CA_FILE names' --client

echo '<vertical><label></vertical>' >"$HOME/broken.xml"
refused 'line 1, column' "$HOME/broken.xml"

mkdir -p "$HOME/.config/korbalt"
printf '; a comment\nWEB_HOST = web.example\nADMIN_PASSWORD\n' >"$HOME/.config/korbalt/settings.ini"
refused 'settings.ini, line 3' --client
