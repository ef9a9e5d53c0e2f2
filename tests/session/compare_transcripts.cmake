# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the seeded session through the Qt window (offscreen) and the Win32
# window and compares the two transcripts.
#   cmake -DQT_PROGRAM=... -DWIN32_COMMAND=...;... -DSCRATCH=... -P compare_transcripts.cmake
file(MAKE_DIRECTORY ${SCRATCH})
set(qt ${SCRATCH}/qt.txt)
set(win32 ${SCRATCH}/win32.txt)
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${QT_PROGRAM} ${qt}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the Qt session failed: ${status}")
endif()
execute_process(COMMAND ${WIN32_COMMAND} ${win32} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the Win32 session failed: ${status}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${qt} ${win32} RESULT_VARIABLE differ)
if(differ)
  execute_process(COMMAND diff --unified=3 ${qt} ${win32} OUTPUT_VARIABLE difference)
  string(SUBSTRING "${difference}" 0 6000 difference)
  message(FATAL_ERROR "the transcripts differ (Qt ---, Win32 +++):\n${difference}")
endif()
file(READ ${qt} transcript)
string(REGEX MATCHALL "(^|\n)step [0-9]+:" steps "${transcript}")
list(LENGTH steps count)
message(STATUS "two front ends, one session: ${count} steps alike")
