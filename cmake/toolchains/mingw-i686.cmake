# The product: a 32-bit Windows DLL built with the win32-thread-model MinGW
# compiler (no libwinpthread at all). CTest runs Windows executables with
# 32-bit Wine.
set(ORBIDATE_MINGW_PROCESSOR i686)
set(ORBIDATE_WINE_ARCH win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
