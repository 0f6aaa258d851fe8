#!/usr/bin/env bash
# Checks of what `cmake --install` puts on a desktop. Exit 77 (skipped) when
# the checking tool is not installed (scripts/deps.sh test installs them).
#   checks.sh desktop FILE     desktop-file-validate
#   checks.sh metainfo FILE    appstreamcli validate
#   checks.sh man PAGE...      man -l renders each page without a warning
#   checks.sh tree BUILD_DIR PREFIX
#                              installs into a scratch folder (DESTDIR) under the
#                              configured PREFIX and checks the layout
set -euo pipefail
what=$1
shift

need() {
  command -v "$1" >/dev/null || { echo "skipped: $1 is not installed (Debian package $2)"; exit 77; }
}

case "$what" in
  desktop)
    need desktop-file-validate desktop-file-utils
    out=$(desktop-file-validate "$1" 2>&1) || { echo "$out"; exit 1; }
    # Hints do not fail the tool; they should not be there either.
    [ -z "$out" ] || { echo "$out"; exit 1; }
    ;;
  metainfo)
    need appstreamcli appstream
    appstreamcli validate --no-net --pedantic "$1"
    ;;
  man)
    need man man-db
    for page in "$@"; do
      warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
      [ -z "$warnings" ] || { echo "$page: $warnings"; exit 1; }
      text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
      for section in NAME SYNOPSIS DESCRIPTION "SEE ALSO"; do
        grep -q "^$section" <<<"$text" || { echo "$page: no $section section"; exit 1; }
      done
    done
    ;;
  tree)
    build=$1
    prefix=$2
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    log=$(DESTDIR="$tmp" cmake --install "$build" 2>&1) || { echo "$log"; exit 1; }
    root="$tmp$prefix"
    expected=(
      bin/tesselor
      bin/tesselor-render
      libexec/tesselor/tesselor_printer.so
      share/tesselor/Faq.htm
      share/applications/tesselor.desktop
      share/icons/hicolor/scalable/apps/tesselor.svg
      share/metainfo/org.example.tesselor.metainfo.xml
      share/man/man1/tesselor.1
      share/man/man1/tesselor-render.1
    )
    status=0
    for f in "${expected[@]}"; do
      [ -f "$root/$f" ] || { echo "missing: $prefix/$f"; status=1; }
    done
    # Nothing else: no test programs, no libraries but the renderer's print module, no headers.
    extra=$(cd "$root" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
    [ -z "$extra" ] || { echo "not expected: $extra"; status=1; }
    for b in tesselor tesselor-render; do
      [ -x "$root/bin/$b" ] || { echo "not executable: $prefix/bin/$b"; status=1; }
    done
    # The entry starts the installed program and names the installed icon.
    grep -qx 'Exec=tesselor' "$root/share/applications/tesselor.desktop" || { echo "Exec is not tesselor"; status=1; }
    grep -qx 'Icon=tesselor' "$root/share/applications/tesselor.desktop" || { echo "Icon is not tesselor"; status=1; }
    grep -q '<launchable type="desktop-id">tesselor.desktop</launchable>' \
      "$root/share/metainfo/org.example.tesselor.metainfo.xml" || { echo "metainfo launches no tesselor.desktop"; status=1; }
    # The manual points at where the questions file was installed.
    grep -q "^\.I $prefix/share/tesselor/Faq.htm" "$root/share/man/man1/tesselor.1" ||
      { echo "tesselor.1 does not name $prefix/share/tesselor/Faq.htm"; status=1; }
    # The installed renderer runs on its own and draws.
    QT_QPA_PLATFORM=offscreen "$root/bin/tesselor-render" --version | grep -q '^tesselor-render ' ||
      { echo "installed tesselor-render does not run"; status=1; }
    mkdir -p "$tmp/home"
    QT_QPA_PLATFORM=offscreen "$root/bin/tesselor-render" --home "$tmp/home" --printable 190x277 --paper A4 \
      --out "$tmp/grid.pdf" && head -c 5 "$tmp/grid.pdf" | grep -q '%PDF-' ||
      { echo "installed tesselor-render does not write a PDF"; status=1; }
    # With no sheet given it asks the printer through its module, found from bin/.
    QT_QPA_PLATFORM=offscreen "$root/bin/tesselor-render" --home "$tmp/home" --out "$tmp/grid.json" 2>"$tmp/err" &&
      [ ! -s "$tmp/err" ] || { echo "installed tesselor-render without its print module: $(cat "$tmp/err")"; status=1; }
    exit $status
    ;;
  *)
    echo "usage: checks.sh desktop FILE | metainfo FILE | man PAGE... | tree BUILD_DIR PREFIX" >&2
    exit 2
    ;;
esac
