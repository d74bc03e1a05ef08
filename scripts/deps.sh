#!/usr/bin/env bash
# Installs what the project needs to build, run and test: Debian packages (as
# root, or through sudo) and the npm packages of every Node project.
set -euo pipefail
cd "$(dirname "$0")/.."

DEBIAN_PACKAGES=(
  build-essential cmake pkg-config git
  libwebkit2gtk-4.1-dev libcurl4-openssl-dev nlohmann-json3-dev libsodium-dev libbrotli-dev
  libserialport-dev libicu-dev libnotify-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # libFuzzer and the sanitizers for the bridge readers' fuzz target (native/tests/fuzz);
  # clang 14 cannot build the std::expected of GCC 12's library.
  clang-16 libclang-rt-16-dev
  nodejs npm
  xvfb xauth dbus dbus-x11 dunst webkit2gtk-driver chromium socat minisign poppler-utils
  cups-client xdotool fonts-roboto-slab imagemagick openssl iproute2
  python3-openpyxl python3-xlsxwriter gnumeric locales
)

missing=()
for pkg in "${DEBIAN_PACKAGES[@]}"; do
  # nodejs/npm may come from elsewhere on a developer machine.
  if [[ "$pkg" == nodejs || "$pkg" == npm ]] && command -v "$pkg" >/dev/null 2>&1; then continue; fi
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done

if ((${#missing[@]})); then
  echo "Installing Debian packages: ${missing[*]}"
  SUDO=""
  if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

for project in web fake-backoffice; do
  if [[ -f "$project/package-lock.json" ]]; then
    if [[ ! -d "$project/node_modules" || "$project/package-lock.json" -nt "$project/node_modules/.package-lock.json" ]]; then
      echo "Installing npm packages of $project"
      (cd "$project" && npm ci --no-audit --no-fund)
    fi
  fi
done
