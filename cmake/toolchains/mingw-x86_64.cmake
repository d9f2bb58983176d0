# A 64-bit build of the same sources, for machines whose kernel cannot run
# 32-bit processes (and so no 32-bit Wine): the Win32 layer, its windows,
# dialogs and GDI work run under 64-bit Wine. The product stays the 32-bit DLL.
set(ORBIDATE_MINGW_PROCESSOR x86_64)
set(ORBIDATE_WINE_ARCH win64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
