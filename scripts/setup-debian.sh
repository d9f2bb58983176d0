#!/usr/bin/env bash
# Installs what building and testing Orbidate needs on Debian 12, as root, and
# makes 32-bit Wine start on this machine. Idempotent: packages already there
# are skipped, and apt is not even asked when nothing is missing.
#
# The product is a 32-bit DLL, so its tests need 32-bit Wine. Some kernels run
# 32-bit processes natively; others (a sandboxed kernel, or one built without
# IA-32 emulation) run none. There Wine runs under QEMU's user-mode emulator
# (scripts/wine32-mode.sh says how). ORBIDATE_WINE32=qemu takes the emulated
# way even where the kernel runs 32-bit code, so that both can be tried on
# either sort of machine; a machine that runs 32-bit code natively is not
# changed unless that is asked for.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

need=(cmake g++ make libgtest-dev libgmock-dev clang clang-format libclang-rt-14-dev
      g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine32:i386 wine64 fonts-wine xvfb xauth
      python3 python3-pefile fpc fpc-source-3.2.2)

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
fi

missing() {
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || echo "$package"
  done
}

mapfile -t absent < <(missing "${need[@]}")
if [ ${#absent[@]} -gt 0 ]; then
  echo "setup: installing ${absent[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${absent[@]}" >/dev/null
fi

# shellcheck source=scripts/wine32-mode.sh
. "$here/wine32-mode.sh"

case ${ORBIDATE_WINE32:-} in
  ''|native|qemu) ;;
  *) echo "setup: ORBIDATE_WINE32 must be empty, 'native' or 'qemu', not '${ORBIDATE_WINE32}'" >&2; exit 2 ;;
esac

if [ "${ORBIDATE_WINE32:-}" != qemu ] && wine32_runs_natively; then
  echo "setup: 32-bit Wine runs natively on this kernel"
  exit 0
fi
if [ "${ORBIDATE_WINE32:-}" = native ]; then
  echo "setup: ORBIDATE_WINE32=native, but this kernel runs no 32-bit processes" >&2
  exit 1
fi

# QEMU 7.2 of Debian 12 ignores MAP_FIXED_NOREPLACE, and Wine's address-space
# reservation then fails after a minute of scanning; the QEMU of the
# bookworm-backports suite works. The suite is added beside the machine's own
# Debian entry, from the same mirror and with the same key.
if ! qemu_i386_is_recent; then
  sources=/etc/apt/sources.list.d/orbidate-bookworm-backports.sources
  if ! grep -rqs 'bookworm-backports' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    mirror=$(awk '/^URIs:/ && $2 ~ /debian\/?$/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
    cat >"$sources" <<EOF
Types: deb
URIs: ${mirror:-http://deb.debian.org/debian}
Suites: bookworm-backports
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  fi
  echo "setup: installing qemu-user from bookworm-backports"
  apt-get update -qq
  # Without the recommended qemu-user-binfmt: nothing of the machine's
  # binfmt_misc is changed.
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends -t bookworm-backports qemu-user >/dev/null
fi
install_wine_preloader
echo "setup: 32-bit Wine runs under QEMU user-mode emulation ($(qemu_i386_version))${ORBIDATE_WINE32:+, as ORBIDATE_WINE32=qemu asks}"
