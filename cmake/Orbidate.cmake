# Compiler settings shared by every target of the project.

# The warnings of our own targets, with every compiler we use. The presets
# make them fail the build (CMAKE_COMPILE_WARNING_AS_ERROR); a newer
# compiler's new warning can be let through with cmake's
# --compile-no-warning-as-error.
set(ORBIDATE_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)

function(orbidate_compile_options target)
  target_compile_options(${target} PRIVATE ${ORBIDATE_WARNINGS})
  if(WIN32)
    target_compile_definitions(${target} PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 STRICT)
    target_compile_options(${target} PRIVATE -fstack-protector-strong)
  endif()
  if(ORBIDATE_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  if(ORBIDATE_FUZZ)
    # Coverage for libFuzzer; only the fuzz targets link its main.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# One static library per layer, orbidate_<folder>. USES names the layers
# directly below that this one builds on; they are linked after it, so the
# link line runs in layer order and a call upward finds nothing. A layer may
# include its own headers and those of every layer below it, and nothing
# else. Two guards hold it to that: the layering check (CheckLayers.cmake)
# runs before the libraries are compiled and fails the build on an include
# that runs upward or sideways, and the compiler finds no such header. A
# layer is compiled with an include folder of its own in the build tree,
# layers/<folder>/, holding a link to each source folder it may include and
# to no other; the repository's root is on no layer's include path. Whoever
# links a layer gets its include folder, so the program above sees the union.
# Portable sources are listed under CORE; platform sources name their
# platform in the file name (Foo_win.cpp beside Foo_native.cpp).
function(orbidate_layer folder)
  cmake_parse_arguments(ARG "" "" "USES;CORE;NATIVE;WIN32" ${ARGN})
  set(target orbidate_${folder})
  set(sources ${ARG_CORE})
  if(WIN32)
    list(APPEND sources ${ARG_WIN32})
  else()
    list(APPEND sources ${ARG_NATIVE})
  endif()
  list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  add_library(${target} STATIC ${sources})
  orbidate_compile_options(${target})
  add_dependencies(${target} orbidate_layering)

  set(may_include ${folder})
  foreach(lower ${ARG_USES})
    if(NOT TARGET orbidate_${lower})
      message(FATAL_ERROR "layer ${folder} uses ${lower}, which is not a layer below it")
    endif()
    target_link_libraries(${target} PUBLIC orbidate_${lower})
    get_property(lower_may_include GLOBAL PROPERTY ORBIDATE_MAY_INCLUDE_${lower})
    list(APPEND may_include ${lower_may_include})
  endforeach()
  list(REMOVE_DUPLICATES may_include)
  set_property(GLOBAL PROPERTY ORBIDATE_MAY_INCLUDE_${folder} ${may_include})
  set_property(GLOBAL APPEND PROPERTY ORBIDATE_LAYERS ${folder})

  # Made anew at every configuration, so that a layer no longer used leaves
  # no link behind.
  set(include_root ${PROJECT_BINARY_DIR}/layers/${folder})
  file(REMOVE_RECURSE ${include_root})
  file(MAKE_DIRECTORY ${include_root})
  foreach(allowed ${may_include})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${allowed} ${include_root}/${allowed} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${include_root})
endfunction()

# The built-in Russian texts are written in UTF-8 and stored in the binary as
# Windows-1251, the code page the host shows them in.
function(orbidate_cp1251_sources target)
  # clang knows no execution character set but UTF-8; the fuzz build, its
  # only user, reads texts and shows none.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target}
    PROPERTIES COMPILE_OPTIONS "-finput-charset=UTF-8;-fexec-charset=CP1251")
endfunction()

# Windows executables and the plug-in link everything statically, so that
# they import system DLLs only.
function(orbidate_windows_link_options target)
  target_link_options(${target} PRIVATE -fstack-protector-strong -static -static-libgcc -static-libstdc++
    -Wl,--dynamicbase,--nxcompat,--no-insert-timestamp)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    target_link_options(${target} PRIVATE -Wl,--no-seh)
  else()
    target_link_options(${target} PRIVATE -Wl,--high-entropy-va)
  endif()
endfunction()
