#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, when missing.
set -euo pipefail
packages=(
    cmake g++ make ninja-build pkg-config ccache mold clang-format
    qt6-base-dev qt6-serialport-dev qt6-multimedia-dev qt6-charts-dev qt6-translations-l10n
    libqt6sql6-sqlite libqt6sql6-odbc unixodbc-dev tdsodbc libqt6sql6-psql postgresql
    libcups2-dev libgtest-dev libsqlite3-dev libcurl4-openssl-dev libzint-dev libxlsxwriter-dev libssl-dev
    libzbar-dev zbar-tools fonts-dejavu-extra
    poppler-utils python3-xlrd python3-aiosmtpd openssl cups xvfb xauth fonts-dejavu-core fonts-liberation2
    dpkg-dev lintian desktop-file-utils
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q "${missing[@]}"
fi
