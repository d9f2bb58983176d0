# Builds the plug-in again from a copy of SOURCE at another path into another
# build folder, without the compiler cache, and compares its bytes with DLL.
file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE}/ DESTINATION ${WORK}/elsewhere/source PATTERN .git EXCLUDE PATTERN build EXCLUDE)
set(fresh env --unset=CMAKE_CXX_COMPILER_LAUNCHER --unset=CMAKE_C_COMPILER_LAUNCHER CCACHE_DISABLE=1)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E ${fresh} ${CMAKE_COMMAND} -S ${WORK}/elsewhere/source -B ${WORK}/out -G ${GENERATOR}
    -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring the second build failed:\n${output}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E ${fresh} ${CMAKE_COMMAND} --build ${WORK}/out --target Orbidate --parallel 2
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the second build failed:\n${output}")
endif()
file(SHA256 ${DLL} first)
file(SHA256 ${WORK}/out/bin/Orbidate.nbp second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "two builds differ: ${first} (${DLL}) and ${second} (${WORK}/out/bin/Orbidate.nbp)")
endif()
message(STATUS "two clean builds give the same Orbidate.nbp, SHA-256 ${first}")
file(REMOVE_RECURSE ${WORK})
