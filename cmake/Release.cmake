# The release archive Orbidate-<version>.zip, made by CPack from the win32
# build:
#   cmake --workflow --preset release
# It holds the plug-in, the translation files, the authors' README, the
# action reference, the licence, the changelog and the checksums.

# Packing needs the plug-in only: installing does not build everything first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

# The authors' README names the version.
set(ORBIDATE_VERSION ${PROJECT_VERSION})
configure_file(${PROJECT_SOURCE_DIR}/docs/release/README.md ${PROJECT_BINARY_DIR}/release/README.md @ONLY)

install(FILES $<TARGET_FILE:Orbidate> DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/loc/en/Orbidate.loc DESTINATION loc/en)
install(FILES ${PROJECT_SOURCE_DIR}/loc/de/Orbidate.loc DESTINATION loc/de)
install(FILES ${PROJECT_BINARY_DIR}/release/README.md ${PROJECT_SOURCE_DIR}/docs/actions.md
  ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/LICENSE.txt DESTINATION .)
# The checksums of what was installed, in the form sha256sum -c reads.
install(CODE [[
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  set(sums "")
  foreach(file Orbidate.nbp loc/en/Orbidate.loc loc/de/Orbidate.loc)
    file(SHA256 "${root}/${file}" hash)
    string(APPEND sums "${hash}  ${file}\n")
  endforeach()
  file(WRITE "${root}/SHA256SUMS" "${sums}")
]])

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Orbidate)
set(CPACK_PACKAGE_VENDOR "The Orbidate developers")
set(CPACK_PACKAGE_FILE_NAME Orbidate-${PROJECT_VERSION})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)
include(CPack)
