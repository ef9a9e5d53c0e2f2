# SPDX-License-Identifier: GPL-3.0-or-later
# The command line of the program: --help and --version answer without a
# display, an unknown option fails with status 2, and Qt's own options still
# reach Qt.
#   cmake -DPROGRAM=... [-DEMULATOR=...] -P check_command_line.cmake

# Without any display: a window system touched here would end the program.
function(run_without_display)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          QT_QPA_PLATFORM=xcb ${EMULATOR} ${PROGRAM} ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  set(status "${status}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

function(fail what)
  message(FATAL_ERROR "${what}\nstatus: ${status}\noutput: ${output}\nerrors: ${errors}")
endfunction()

set(version "Tavelin 1.0.0\n")

foreach(option --version -v)
  run_without_display(${option})
  if(NOT (status EQUAL 0 AND output STREQUAL version))
    fail("${option}")
  endif()
endforeach()

foreach(option --help -h)
  run_without_display(${option})
  if(NOT (status EQUAL 0 AND output MATCHES "^Aufruf: Tavelin" AND output MATCHES "--entwurf \\[LINK\\]"))
    fail("${option}")
  endif()
endforeach()

foreach(option --unbekannt -x=1)
  run_without_display(${option})
  if(NOT (status EQUAL 2 AND errors MATCHES "unbekannte Option" AND errors MATCHES "Aufruf: Tavelin"
          AND output STREQUAL ""))
    fail("${option}")
  endif()
endforeach()

# Qt's options are let through, values and all.
run_without_display(-platform offscreen -style Fusion --version)
if(NOT (status EQUAL 0 AND output STREQUAL version))
  fail("Qt's options with --version")
endif()

# --entwurf opens the Entwurf window, also in a page link's state; it
# ends once painted.
foreach(link "" "https://tavelin.example/entwurf.html?q=C&f=7,1M&L=10u&series=E12")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TAVELIN_QUIT_WHEN_IDLE=1
                          ${EMULATOR} ${PROGRAM} -platform offscreen --entwurf ${link}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
  if(NOT status EQUAL 0)
    fail("--entwurf ${link}: ${status} ${errors}")
  endif()
endforeach()

# Any other start opens the window, which runs until it is stopped.
# coreutils' timeout stops it, and anything it started, after 5 s, with
# status 124: CMake's own TIMEOUT only stops waiting on newer CMakes, and
# leaves the program running.
find_program(TIMEOUT timeout REQUIRED)
execute_process(COMMAND ${TIMEOUT} --kill-after=5 5 ${EMULATOR} ${PROGRAM} -platform offscreen
                        -style Fusion
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 124)
  fail("-platform offscreen did not open the window")
endif()
