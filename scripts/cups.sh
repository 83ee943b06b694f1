#!/usr/bin/env bash
# Sets up the CUPS queue that the printing tests print through: QUEUE writes every job as a
# PDF file into OUT, a folder of its own (never a home folder), and becomes the system's
# default printer where the system has none. Starts cupsd when it is not running (installing
# the package in a container does not start it).
# Usage: scripts/cups.sh QUEUE OUT
# Exit status: 0 the queue is ready; 2 it cannot be set up here (not root, or CUPS or
# cups-pdf not installed); 1 setting it up failed.
set -uo pipefail
queue=$1
out=$2
if [ "$(id -u)" -ne 0 ]; then
  echo "cups: not root, so no print queue is set up"
  exit 2
fi
if ! command -v cupsd >/dev/null || ! command -v lpadmin >/dev/null || [ ! -x /usr/lib/cups/backend/cups-pdf ]; then
  echo "cups: CUPS or cups-pdf is not installed"
  exit 2
fi

# lpstat -r exits 0 either way; only its text tells.
running() { lpstat -r 2>/dev/null | grep -qx 'scheduler is running'; }
if ! running; then
  pgrep -x cupsd >/dev/null || cupsd || { echo "cups: cupsd did not start"; exit 1; }
  for _ in $(seq 100); do running && break; sleep 0.1; done
  running || { echo "cups: the scheduler does not answer"; exit 1; }
fi

# The device cups-pdf:/QUEUE reads its own settings file; the system's cups-pdf.conf and
# its other queues stay as they are.
conf=/etc/cups/cups-pdf-$queue.conf
settings="# The print queue $queue of Tallimo's test command (scripts/cups.sh).
Out $out
Label 1
Grp lpadmin
DecodeHexStrings 1"
if [ "$(cat "$conf" 2>/dev/null)" != "$settings" ]; then
  printf '%s\n' "$settings" >"$conf" || { echo "cups: cannot write $conf"; exit 1; }
fi
mkdir -p "$out" || exit 1

if [ "$(lpstat -v "$queue" 2>/dev/null)" != "device for $queue: cups-pdf:/$queue" ]; then
  ppd=$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF_noopt/ {print $1; exit}')
  [ -n "$ppd" ] || { echo "cups: no cups-pdf driver"; exit 1; }
  # lpadmin warns on stderr that drivers are deprecated; only a failure shows what it said.
  said=$(lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -m "$ppd" 2>&1) || { echo "cups: lpadmin: $said"; exit 1; }
fi
cupsenable "$queue" && cupsaccept "$queue" || { echo "cups: $queue cannot be enabled"; exit 1; }

# "no system default destination" also holds the words "system default destination".
if ! lpstat -d 2>/dev/null | grep -q '^system default destination: '; then
  lpadmin -d "$queue" || { echo "cups: $queue cannot be made the default"; exit 1; }
fi
exit 0
