# Makes the release archive with CPack into WORK, checks what it holds and
# unpacks it into WORK/unpacked with a copy of the host program beside the
# plug-in.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/unpacked)
execute_process(COMMAND ${CPACK} --config ${CONFIG} -B ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
set(archive ${WORK}/${NAME}.zip)
if(NOT status EQUAL 0 OR NOT EXISTS ${archive})
  message(FATAL_ERROR "cpack did not write ${archive}:\n${output}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${archive} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
string(REPLACE "\n" ";" entries "${listing}")
list(FILTER entries EXCLUDE REGEX "(/|^)$")
list(SORT entries)
set(expected CHANGELOG.md LICENSE.txt Orbidate.nbp README.md SHA256SUMS actions.md loc/de/Orbidate.loc
  loc/en/Orbidate.loc)
list(TRANSFORM expected PREPEND ${NAME}/)
list(SORT expected)
if(NOT entries STREQUAL expected)
  message(FATAL_ERROR "the archive holds\n  ${entries}\ninstead of\n  ${expected}")
endif()
message(STATUS "${NAME}.zip holds ${entries}")

execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${archive} WORKING_DIRECTORY ${WORK}/unpacked RESULT_VARIABLE status)
set(root ${WORK}/unpacked/${NAME})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot unpack ${archive}")
endif()

# Every checksum is right, and the plug-in is the one built.
file(STRINGS ${root}/SHA256SUMS sums)
list(LENGTH sums count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "SHA256SUMS lists ${count} files:\n${sums}")
endif()
foreach(line ${sums})
  if(NOT line MATCHES "^([0-9a-f]+)  (.+)$")
    message(FATAL_ERROR "SHA256SUMS line not in sha256sum form: ${line}")
  endif()
  file(SHA256 ${root}/${CMAKE_MATCH_2} actual)
  if(NOT actual STREQUAL CMAKE_MATCH_1)
    message(FATAL_ERROR "SHA256SUMS says ${CMAKE_MATCH_1} for ${CMAKE_MATCH_2}, the file has ${actual}")
  endif()
endforeach()
# The authors' README tells them to check the download so.
find_program(SHA256SUM sha256sum)
if(SHA256SUM)
  execute_process(COMMAND ${SHA256SUM} -c SHA256SUMS WORKING_DIRECTORY ${root} RESULT_VARIABLE status
    OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "sha256sum -c SHA256SUMS fails in the unpacked archive:\n${output}")
  endif()
endif()
file(SHA256 ${DLL} built)
file(SHA256 ${root}/Orbidate.nbp packed)
if(NOT built STREQUAL packed)
  message(FATAL_ERROR "the archive's Orbidate.nbp is not the built ${DLL}")
endif()

# The version shows in the README and has its changelog entry.
file(READ ${root}/README.md readme)
file(READ ${root}/CHANGELOG.md changelog)
if(NOT readme MATCHES "^# Orbidate ${VERSION}\n")
  message(FATAL_ERROR "README.md does not name version ${VERSION}")
endif()
if(NOT changelog MATCHES "\n## ${VERSION}\n")
  message(FATAL_ERROR "CHANGELOG.md has no entry \"## ${VERSION}\"")
endif()

file(COPY ${HOST} DESTINATION ${root})
message(STATUS "unpacked into ${root}, with the host program beside the plug-in")
