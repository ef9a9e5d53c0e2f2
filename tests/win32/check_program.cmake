# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program on its own: it imports only DLLs every Windows has,
# and its command line answers as on Linux: --help and --version on
# standard output, an unknown option with status 2 and the usage.
#   cmake -DPROGRAM=... -DOBJDUMP=... -P check_program.cmake
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
string(REPLACE "DLL Name: " "" imports "${imports}")
string(TOUPPER "${imports}" imports)
list(SORT imports)
if(NOT imports STREQUAL "COMCTL32.DLL;GDI32.DLL;KERNEL32.DLL;MSVCRT.DLL;USER32.DLL")
  message(FATAL_ERROR "Tavelin.exe imports ${imports}")
endif()

function(run)
  execute_process(COMMAND wine ${PROGRAM} ${ARGN} RESULT_VARIABLE status
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  set(status "${status}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

foreach(option --version -v)
  run(${option})
  if(NOT (status EQUAL 0 AND output STREQUAL "Tavelin 1.0.0\n"))
    message(FATAL_ERROR "${option}: ${status} '${output}'")
  endif()
endforeach()
foreach(option --help -h)
  run(${option})
  if(NOT (status EQUAL 0 AND output MATCHES "^Aufruf: Tavelin" AND output MATCHES "Induktivität"))
    message(FATAL_ERROR "${option}: ${status} '${output}'")
  endif()
endforeach()
run(--unbekannt)
if(NOT (status EQUAL 2 AND errors MATCHES "unbekannte Option »--unbekannt«"
        AND errors MATCHES "Aufruf: Tavelin" AND output STREQUAL ""))
  message(FATAL_ERROR "--unbekannt: ${status} '${output}' '${errors}'")
endif()
message(STATUS "imports: ${imports}")
