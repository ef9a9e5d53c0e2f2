# SPDX-License-Identifier: GPL-3.0-or-later
# tavelin-calc as a process: its answer on standard output, a batch from
# standard input with its failures on standard error, and its exit status.
# On Windows it is a console program that imports only Windows' own DLLs.
#   cmake -DPROGRAM=... [-DEMULATOR=...] [-DOBJDUMP=...] -DSCRATCH=<folder> -P check_program.cmake
file(MAKE_DIRECTORY ${SCRATCH})

if(OBJDUMP)
  execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers)
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
  string(REPLACE "DLL Name: " "" imports "${imports}")
  string(TOUPPER "${imports}" imports)
  list(SORT imports)
  if(NOT imports STREQUAL "KERNEL32.DLL;MSVCRT.DLL" OR NOT headers MATCHES "Subsystem[ \t]+0*3")
    message(FATAL_ERROR "tavelin-calc.exe imports ${imports}:\n${headers}")
  endif()
endif()

function(calc)
  cmake_parse_arguments(CALL "" "INPUT" "ARGUMENTS" ${ARGN})
  set(input)
  if(CALL_INPUT)
    file(WRITE ${SCRATCH}/input.txt "${CALL_INPUT}")
    set(input INPUT_FILE ${SCRATCH}/input.txt)
  endif()
  execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${CALL_ARGUMENTS} ${input}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  # Windows writes its text streams with CR LF.
  string(REPLACE "\r\n" "\n" output "${output}")
  string(REPLACE "\r\n" "\n" errors "${errors}")
  set(status "${status}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

function(expect what status_wanted output_wanted)
  if(NOT (status STREQUAL status_wanted AND output STREQUAL output_wanted))
    message(FATAL_ERROR "${what}\nstatus: ${status}\noutput: ${output}\nerrors: ${errors}")
  endif()
endfunction()

calc(ARGUMENTS f L=4,7u C=2,2n)
expect("f L=4,7u C=2,2n" 0 "1.565 MHz\n")

calc(ARGUMENTS --format=json coil D=10m l=12m N=5 --model=nagaoka)
expect("coil as json" 0
       "{\"D\":\"0.01\",\"l\":\"0.011999999999999999999\",\"N\":\"5\",\"L\":\"1.4945471921174129694e-7\"}\n")

calc(ARGUMENTS f - INPUT "4,7u 2,2n\n4,7u 0\n\nC=16p L=208n\n")
expect("a batch with a bad row" 1 "1.565 MHz\nError\n87.243 MHz\n")
if(NOT errors STREQUAL "tavelin-calc: Zeile 2: C: Error, invalid input data [0] !\n")
  message(FATAL_ERROR "the bad row's report: ${errors}")
endif()

calc(ARGUMENTS f L=4,7u)
expect("a missing known" 2 "")
if(NOT errors MATCHES "es fehlt »C«.*\nAufruf: tavelin-calc")
  message(FATAL_ERROR "the usage error: ${errors}")
endif()

calc(ARGUMENTS --version)
expect("--version" 0 "tavelin-calc 1.0.0\n")
