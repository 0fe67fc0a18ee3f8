# Fails naming each test function of PROGRAM that none of its groups names: such a
# function would never run. The functions are the ones the program itself lists
# (Qt Test's -functions), so no way of declaring a slot escapes. NAMED holds every
# function the groups name, separated by commas.
#   cmake -DPROGRAM=<test program> -DNAMED=<f1,f2,...> -P functions_in_groups.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${PROGRAM}" -functions OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} -functions ended with ${result}:\n${listed}${errors}")
endif()
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${listed}")
if(NOT functions)
  message(FATAL_ERROR "${PROGRAM} -functions listed no test functions:\n${listed}${errors}")
endif()
string(REPLACE "," ";" named "${NAMED}")
get_filename_component(program_name "${PROGRAM}" NAME_WE)
set(missing "")
foreach(function ${functions})
  string(REPLACE "()" "" function "${function}")
  # Qt Test runs these around the functions; they are never named.
  if(function MATCHES "(_data|^initTestCase|^cleanupTestCase|^init|^cleanup)$")
    continue()
  endif()
  if(NOT function IN_LIST named)
    list(APPEND missing ${function})
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " missing)
  message(FATAL_ERROR "${program_name}: in no group of ZENKORA_GROUPS_${program_name}: ${missing}")
endif()
list(LENGTH functions count)
message(STATUS "${program_name}: each of its ${count} test functions stands in a group")
