# Protected values go through a real key ring, stay in memory without one or without the module that reaches it, and
# never reach a file in the clear. The key ring's library is loaded by the first secret, not by the start.
source "$(dirname "$0")/common.sh"
isolate dbus-run-session --

probe() { QT_QPA_PLATFORM=offscreen "$bin/probe" "$1"; }
no_file_holds_the_secret() { ! grep -rqs s3cret "$HOME" || fail "a file holds the secret"; }

without_key_ring() { DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent probe "$1"; }
expect "$(without_key_ring loading)" 'unloaded loaded'
expect "$(without_key_ring write)" 'ann s3cret-é'
expect "$(without_key_ring read)" 'ann -'
no_file_holds_the_secret

start_key_ring
trap 'kill $keyring' EXIT

cp "$bin/probe" "$HOME/probe"
without_module() { QT_QPA_PLATFORM=offscreen "$HOME/probe" "$1"; }
expect "$(without_module write)" 'ann s3cret-é'
expect "$(without_module read)" 'ann -'
rm "$HOME/probe"

expect "$(probe write)" 'ann s3cret-é'
expect "$(probe read)" 'ann s3cret-é'
no_file_holds_the_secret
expect "$(probe remove)" 'ann -'
expect "$(probe read)" 'ann -'
