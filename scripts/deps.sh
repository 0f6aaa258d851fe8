#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail
packages=(cmake make g++ pkg-config qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-liberation2 clang libclang-rt-dev zlib1g-dev
          libpaper-dev  # the system's paper size
          xdg-utils)  # "FAQ" and the about box's links open through xdg-open
# The tests also need outside readers of our files and a print service.
if [ "${1:-}" = "test" ]; then
  packages+=(poppler-utils imagemagick libreoffice-core libreoffice-draw cups printer-driver-cups-pdf)
  # Two more PDF readers to place our lines and dots against, and an XML checker for the SVG.
  packages+=(mupdf-tools ghostscript libxml2-utils)
  # A checker of a PDF's structure, for the damaged fonts' documents.
  packages+=(qpdf)
  # A face of colour bitmaps and no outlines, for the PDF's text.
  packages+=(fonts-noto-color-emoji)
  # A second reader of our EMF files.
  packages+=(inkscape)
  # The desktop's own checks of the installed entry, metainfo and manual pages.
  packages+=(desktop-file-utils appstream man-db)
  # A virtual screen with a real window manager, and the tools that look at its windows.
  packages+=(xvfb openbox xdotool x11-utils)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "+ $sudo apt-get update && $sudo apt-get install -y --no-install-recommends ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
