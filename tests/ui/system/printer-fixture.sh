#!/usr/bin/env bash
# Gives the printing test a real default printer: a cups-pdf queue on CUPS,
# with cupsd started for the run when it is not already running.
#   printer-fixture.sh STATE_DIR start|stop
# Without root, CUPS or cups-pdf it does nothing (the test then skips),
# unless MIRUBENA_REQUIRE_PRINTER=1 asks for a real printer.
set -u
state="$1"
queue=MirubenaPDF
instance=/etc/cups/cups-pdf-mirubena.conf

scheduler_running() { lpstat -r 2>/dev/null | grep -q "is running"; }

start() {
    rm -rf "$state"
    mkdir -p "$state"
    if [ "$(id -u)" -ne 0 ] || ! command -v cupsd >/dev/null || [ ! -e /usr/lib/cups/backend/cups-pdf ]; then
        echo "No CUPS with cups-pdf here, or not root: the real-printer test will skip."
        [ "${MIRUBENA_REQUIRE_PRINTER:-0}" = 1 ] && return 1
        return 0
    fi
    if ! scheduler_running; then
        setsid cupsd -f >"$state/cupsd.log" 2>&1 </dev/null &
        echo $! >"$state/cupsd.pid"
        for _ in $(seq 50); do scheduler_running && break; sleep 0.2; done
        scheduler_running || { echo "cupsd did not start:"; cat "$state/cupsd.log"; return 1; }
    fi
    pdfdir=$(mktemp -d /var/tmp/mirubena-pdf.XXXXXX)
    printf 'Out %s\nAnonDirName %s\nLabel 0\n' "$pdfdir" "$pdfdir" >"$instance"
    lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p' >"$state/previous-default"
    lpadmin -p "$queue" -E -v cups-pdf:/mirubena -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null || return 1
    lpadmin -d "$queue" || return 1
    echo "$pdfdir" >"$state/pdfdir"
    echo "Default printer $queue writes PDF files to $pdfdir"
}

stop() {
    [ -f "$state/pdfdir" ] || return 0
    previous=$(cat "$state/previous-default" 2>/dev/null)
    [ -n "$previous" ] && lpadmin -d "$previous"
    lpadmin -x "$queue" 2>/dev/null
    rm -f "$instance"
    rm -rf "$(cat "$state/pdfdir")"
    if [ -f "$state/cupsd.pid" ]; then
        kill "$(cat "$state/cupsd.pid")" 2>/dev/null
    fi
    rm -rf "$state"
}

case "${2:-}" in
start) start ;;
stop) stop ;;
*) echo "usage: $0 STATE_DIR start|stop" >&2; exit 2 ;;
esac
