#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, only those missing.
# Runs apt-get update first, and only when something is missing. Works as root or with sudo.
set -euo pipefail

packages=(
  cmake ninja-build pkg-config g++
  qt6-base-dev qt6-translations-l10n
  libpugixml-dev libminizip-dev zlib1g-dev libxlsxwriter-dev
  # Where the words of a Chinese value meet (the column widths of the Word forms).
  libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # The fuzz targets: clang, and the fuzzer and sanitizer runtimes it only recommends.
  clang libclang-rt-14-dev
  fonts-wqy-microhei
  # The Word templates' faces for LibreOffice: a Song-style serif for Chinese body text
  # (it answers for SimSun) and Times New Roman's metric twin for Latin text.
  fonts-arphic-uming fonts-liberation
  # The benchmarks measure the program's saves against the zip command's.
  zip
  # The word processor the clerk edits the companion Word files in. This build's core brings
  # its own X11 window (libvclplug_gen, over XWayland too) and converts headless for the tests
  # as well. Never a -nogui build: it shows no window, and it conflicts with this one, which
  # replaces it where it was installed.
  libreoffice-writer
)
if [ "${1:-}" = "--with-office" ]; then
  # The tests also check that the spreadsheet program of the same build reads our workbooks,
  # and read the pages of the PDFs the word processor prints (pdftotext). The printed forms are
  # checked under each face a machine may have for SimSun and SimHei: AR PL UMing (above),
  # Noto CJK and WenQuanYi Zen Hei with Micro Hei; fc-list finds their folders.
  packages+=(libreoffice-calc poppler-utils fontconfig fonts-noto-cjk fonts-wqy-zenhei)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
