#!/usr/bin/env bash
# Runs a command with a real printer: a private CUPS server, on a socket of
# its own, whose one queue — the default — is a CUPS PDF printer. The
# command finds its name in TORVELIN_TEST_PRINTER, and the documents of the
# jobs it sends (kept) in TORVELIN_TEST_SPOOL, as d<job>-001.
# Exits 77 (a skip for ctest) where such a server cannot run: CUPS or its PDF
# printer not installed, or cupsd not starting.
# Usage: session.sh command [args...]
set -euo pipefail
skip() {
  echo "printer session: $1; skipped" >&2
  exit 77
}
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x /usr/sbin/cupsd ] || skip "no cupsd"
command -v lpadmin >/dev/null || skip "no lpadmin"
command -v ipptool >/dev/null || skip "no ipptool"
[ -f "$ppd" ] || skip "no CUPS PDF printer"

dir=$(mktemp -d "${TMPDIR:-/tmp}/torvelin-cups.XXXXXX")
server=
stop() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap stop EXIT
mkdir -p "$dir/spool" "$dir/cache" "$dir/state" "$dir/tmp" "$dir/home" "$dir/run"
# Neither the server nor its clients (lpadmin, lpstat, Qt's printing) read or
# write the user's own configuration: a home of the session's own (CUPS
# clients read ~/.cups/lpoptions, whose default printer wins over the
# server's), no client.conf or lpoptions of the machine's (CUPS_SERVERROOT),
# no printer named by the environment.
export HOME=$dir/home XDG_CONFIG_HOME=$dir/home/.config XDG_CACHE_HOME=$dir/home/.cache \
  XDG_DATA_HOME=$dir/home/.local/share XDG_RUNTIME_DIR=$dir/run CUPS_SERVERROOT=$dir
chmod 700 "$XDG_RUNTIME_DIR"
unset LPDEST PRINTER
cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
PreserveJobFiles Yes
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
ErrorLog $dir/error_log
AccessLog $dir/access_log
PageLog $dir/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup $(id -gn)
CONF
/usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/cupsd.out" 2>&1 &
server=$!
export CUPS_SERVER="$dir/cups.sock"
# Up to 30 s: a loaded machine may be slow to start it.
for _ in $(seq 300); do
  [ -S "$CUPS_SERVER" ] && break
  kill -0 "$server" 2>/dev/null || skip "cupsd did not start: $(tail -1 "$dir/cupsd.out" 2>/dev/null)"
  sleep 0.1
done
[ -S "$CUPS_SERVER" ] || skip "cupsd did not open its socket"
export TORVELIN_TEST_PRINTER=TorvelinPDF TORVELIN_TEST_SPOOL="$dir/spool"
lpadmin -p "$TORVELIN_TEST_PRINTER" -E -v cups-pdf:/ -P "$ppd" 2>/dev/null || skip "no queue could be added"
lpadmin -d "$TORVELIN_TEST_PRINTER" || skip "the queue could not be made the default"
"$@"
