# How 32-bit Wine starts on this machine; sourced by setup-debian.sh and
# wine-run.
#
# Natively where the kernel runs 32-bit processes. Elsewhere under QEMU's
# user-mode emulator: wine-run starts the first process as
# `qemu-i386 /usr/lib/wine/wine …`, and every later Wine process (Wine
# re-executes its loader at start and for each process it creates) goes
# through /usr/lib/wine/wine-preloader, which Wine execs in place of the
# loader when the file exists (Debian ships none). Ours is a two-line script
# that execs the loader under qemu-i386, or unchanged. This needs no
# binfmt_misc, which a sandboxed kernel may not offer.
#
# ORBIDATE_WINE32 chooses: unset (natively where the kernel allows, else
# emulated), native, or qemu (emulated even where 32-bit code runs natively).

wine32_loader=/usr/lib/wine/wine
wine32_preloader=/usr/lib/wine/wine-preloader

wine32_runs_natively() {
  ORBIDATE_WINE32=native "$wine32_loader" --version >/dev/null 2>&1
}

qemu_i386_version() {
  qemu-i386 --version 2>/dev/null | sed -n '1s/ (.*//p'
}

# QEMU 8 and later honour MAP_FIXED_NOREPLACE, which Wine's reservation of
# its address space needs.
qemu_i386_is_recent() {
  local major
  major=$(qemu-i386 --version 2>/dev/null | sed -n '1s/^qemu-i386 version \([0-9]*\).*/\1/p')
  [ -n "$major" ] && [ "$major" -ge 8 ]
}

wine32_preloader_text() {
  local default=qemu
  wine32_runs_natively && default=native
  cat <<SCRIPT
#!/bin/sh
# Written by Orbidate's scripts/setup-debian.sh: Wine starts each 32-bit
# process through this file. ORBIDATE_WINE32=qemu runs it under QEMU's
# user-mode emulator, =native as it is; unset: $default on this machine.
[ "\${ORBIDATE_WINE32:-$default}" = qemu ] && exec /usr/bin/qemu-i386 "\$@"
exec "\$@"
SCRIPT
}

install_wine_preloader() {
  local text
  text=$(wine32_preloader_text)
  if [ ! -x "$wine32_preloader" ] || [ "$(cat "$wine32_preloader")" != "$text" ]; then
    printf '%s\n' "$text" >"$wine32_preloader"
    chmod 755 "$wine32_preloader"
  fi
}

# Prints native or qemu, the way wine-run starts 32-bit Wine; fails when
# neither works, saying why on standard error.
wine32_mode() {
  local can_emulate=
  if qemu_i386_is_recent && [ -x "$wine32_preloader" ] && grep -qs qemu-i386 "$wine32_preloader"; then
    can_emulate=1
  fi
  case ${ORBIDATE_WINE32:-} in
    qemu)
      if [ -n "$can_emulate" ]; then echo qemu; return 0; fi
      echo "ORBIDATE_WINE32=qemu, but QEMU user-mode emulation of 32-bit Wine is not set up (run scripts/setup-debian.sh with ORBIDATE_WINE32=qemu)" >&2
      return 1 ;;
    native)
      if wine32_runs_natively; then echo native; return 0; fi
      echo "ORBIDATE_WINE32=native, but $wine32_loader does not start on this kernel" >&2
      return 1 ;;
  esac
  if wine32_runs_natively; then echo native; return 0; fi
  if [ -n "$can_emulate" ]; then echo qemu; return 0; fi
  echo "$wine32_loader does not start on this kernel (no 32-bit processes) and QEMU user-mode emulation is not set up (run scripts/setup-debian.sh)" >&2
  return 1
}
