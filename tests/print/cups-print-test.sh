#!/usr/bin/env bash
# Prints a design in three copies through the program's print path on a real
# CUPS queue (a PDF printer on a private cupsd), then checks that the job came
# out as three pages with the grid's major lines where the page frame puts them.
# The job goes to a second queue picked in the printer setup dialog, not to the
# default one: what the user chooses there is what prints.
#   tests/print/cups-print-test.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
driver="$build/print_driver"
[ -x "$driver" ] || { echo "cups-print-test: $driver is missing (build the print_driver target)" >&2; exit 1; }

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
  sudo -v  # ask for the password now, not from the background job below
fi

# The queue's packages and the rasteriser, when missing.
packages=(cups printer-driver-cups-pdf poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "+ $sudo apt-get update && $sudo apt-get install -y --no-install-recommends ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

tmp=$(mktemp -d /tmp/tesselor-cups.XXXXXX)
queue="tesselor-check-$$"
default_queue="tesselor-default-$$"
cupsd_pid=""
cleanup() {
  if [ -n "$cupsd_pid" ]; then
    $sudo kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  $sudo rm -f "/etc/cups/cups-pdf-$queue.conf" "/etc/cups/cups-pdf-$default_queue.conf"
  $sudo rm -rf "$tmp"
}
trap cleanup EXIT

# The filters run as lp: they must reach the spool below the temporary directory.
chmod 755 "$tmp"
mkdir -p "$tmp/etc/ppd" "$tmp/spool/tmp" "$tmp/cache" "$tmp/state" "$tmp/log" "$tmp/out" "$tmp/out-default" "$tmp/home"
chmod 777 "$tmp/out" "$tmp/out-default"
sock="$tmp/cups.sock"

cat > "$tmp/etc/cups-files.conf" <<EOF
ServerRoot $tmp/etc
RequestRoot $tmp/spool
TempDir $tmp/spool/tmp
CacheDir $tmp/cache
StateDir $tmp/state
ServerBin /usr/lib/cups
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
AccessLog $tmp/log/access_log
ErrorLog $tmp/log/error_log
PageLog $tmp/log/page_log
SystemGroup root
Sandboxing Relaxed
EOF
cat > "$tmp/etc/cupsd.conf" <<EOF
Listen $sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
EOF
# The PDF printer, with margins, so that a lost printable-area offset shows:
# 5 mm left, 10 mm top (PostScript points from the bottom-left corner).
sed -e 's|^\*ImageableArea A4/A4: .*|*ImageableArea A4/A4: "14.17 28.35 580.83 813.65"|' \
  /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd > "$tmp/queue.ppd"
# cups-pdf reads its settings per queue from /etc/cups: the output goes to our directory.
cat <<EOF | $sudo tee "/etc/cups/cups-pdf-$queue.conf" >/dev/null
Out $tmp/out
AnonDirName $tmp/out
Log $tmp/log
EOF
cat <<EOF | $sudo tee "/etc/cups/cups-pdf-$default_queue.conf" >/dev/null
Out $tmp/out-default
AnonDirName $tmp/out-default
Log $tmp/log
EOF

# In the foreground of a background job: its pid is ours to stop (sudo passes the signal on).
$sudo cupsd -f -c "$tmp/etc/cupsd.conf" -s "$tmp/etc/cups-files.conf" &
cupsd_pid=$!
for _ in $(seq 100); do
  [ -S "$sock" ] && break
  kill -0 "$cupsd_pid" 2>/dev/null || break
  sleep 0.1
done
[ -S "$sock" ] || { echo "cups-print-test: cupsd did not start" >&2; cat "$tmp/log/error_log" >&2 || true; exit 1; }

export CUPS_SERVER="$sock"
export HOME="$tmp/home"
unset PRINTER LPDEST
$sudo env CUPS_SERVER="$sock" lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$tmp/queue.ppd"
$sudo env CUPS_SERVER="$sock" lpadmin -p "$default_queue" -E -v "cups-pdf:/$default_queue" -P "$tmp/queue.ppd"
$sudo env CUPS_SERVER="$sock" lpadmin -d "$default_queue"
mkdir -p "$HOME/.cups"
echo "Default $default_queue" > "$HOME/.cups/lpoptions"
lpstat -d

"$driver" print 3 "$tmp/expect.txt" "$queue"

# The job is done when cups-pdf has written its file and the queue is empty.
pdf=""
for _ in $(seq 600); do
  pdf=$(find "$tmp/out" -name '*.pdf' -size +0 | head -n 1)
  if [ -n "$pdf" ] && [ -z "$(lpstat -o "$queue" 2>/dev/null)" ]; then break; fi
  sleep 0.1
done
if [ -z "$pdf" ]; then
  echo "cups-print-test: no PDF came out of the queue" >&2
  lpstat -l -o "$queue" >&2 || true
  tail -n 40 "$tmp/log/error_log" >&2 || true
  exit 1
fi
echo "job output: $(basename "$pdf")"
if [ -n "$(find "$tmp/out-default" -name '*.pdf')" ] || [ -n "$(lpstat -o "$default_queue" 2>/dev/null)" ]; then
  echo "cups-print-test: the default queue got a job, not only the chosen one" >&2
  exit 1
fi
case "$(basename "$pdf")" in
  *Graph_paper*Cups_check*) ;;
  *) echo "cups-print-test: the job is not titled after the design" >&2; exit 1 ;;
esac
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
echo "pages: $pages"
[ "$pages" = 3 ] || { echo "cups-print-test: $pages pages instead of 3" >&2; exit 1; }

pdftoppm -r "${CUPS_TEST_DPI:-300}" -gray "$pdf" "$tmp/page"
"$driver" check "$tmp/expect.txt" "$tmp"/page-*.pgm
echo "cups print test passed"
