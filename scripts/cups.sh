#!/usr/bin/env bash
# Gives the test run a default printer: a CUPS queue that writes PDF files, so one test can
# print through the real printer path. Needs root and a machine without its own CUPS
# running; otherwise it changes nothing and that test skips itself.
set -uo pipefail
[ "$(id -u)" -eq 0 ] || exit 0
command -v cupsd >/dev/null 2>&1 || exit 0
if ! pgrep -x cupsd >/dev/null 2>&1; then
  cupsd || exit 0
  for _ in $(seq 50); do lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
fi
if ! lpstat -p TallimoPDF >/dev/null 2>&1; then
  ppd=$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF_noopt/ {print $1; exit}')
  [ -n "$ppd" ] || exit 0
  lpadmin -p TallimoPDF -E -v cups-pdf:/ -m "$ppd" >/dev/null 2>&1 || exit 0
fi
lpstat -d 2>/dev/null | grep -q 'system default destination' || lpadmin -d TallimoPDF
exit 0
