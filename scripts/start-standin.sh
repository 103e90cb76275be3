# start_standin PROGRAM: runs the stand-in service until the calling script ends, and exports the settings and the demo
# account that it prints.
start_standin() {
    local line
    coproc STANDIN { exec "$1"; }
    trap "kill $STANDIN_PID 2>/dev/null" EXIT
    while [[ ${line-} != DEMO_PASSWORD=* ]]; do
        read -r line <&"${STANDIN[0]}" || {
            echo "The stand-in service did not start." >&2
            exit 1
        }
        export "${line?}"
    done
}
