# Fails when a C++ source of ours differs from what clang-format makes of it
# under the project's .clang-format. Hand-laid tables are fenced with
# "// clang-format off" / "// clang-format on".
set(globs "")
foreach(folder appearance bench calendar canvas editors entry forms host monthcal plugin tests tools)
  list(APPEND globs ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
endforeach()
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${globs})
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${sources}
  WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE result ERROR_VARIABLE complaints)
if(NOT result EQUAL 0)
  string(REGEX MATCHALL "[^\n:]+:[0-9]+:[0-9]+: error: code should be clang-formatted" files "${complaints}")
  list(TRANSFORM files REPLACE ":[0-9]+:[0-9]+: error: code should be clang-formatted" "")
  list(REMOVE_DUPLICATES files)
  message(FATAL_ERROR "not formatted (run clang-format -i on them): ${files}")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources follow .clang-format")
