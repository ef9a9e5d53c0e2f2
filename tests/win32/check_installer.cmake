# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the portable zip and checks what it holds, then makes the Windows
# installer and tries it under wine in a fresh prefix: a
# silent install, its Start menu entry and its entry under "Apps &
# features", the installed program's --version and its calculator's answer,
# then a silent uninstall
# that must leave no file and no registry key behind.
#   cmake -DBUILD_DIR=... -DSCRATCH=... -P check_installer.cmake
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND cpack -G ZIP -B ${SCRATCH}/zip WORKING_DIRECTORY ${BUILD_DIR}
                RESULT_VARIABLE result OUTPUT_QUIET)
file(GLOB zip ${SCRATCH}/zip/Tavelin-*-win64.zip)
if(NOT result EQUAL 0 OR NOT zip)
  message(FATAL_ERROR "cpack made no zip")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${zip} OUTPUT_VARIABLE listing)
string(REGEX REPLACE "[^\n]*/" "" listing "${listing}")
string(REPLACE "\n" ";" listing "${listing}")
list(REMOVE_ITEM listing "")
list(SORT listing)
if(NOT listing STREQUAL "LICENSE;README.md;Tavelin.exe;tavelin-calc.exe")
  message(FATAL_ERROR "the zip holds ${listing}")
endif()

execute_process(COMMAND cpack -G NSIS -B ${SCRATCH}/package WORKING_DIRECTORY ${BUILD_DIR}
                RESULT_VARIABLE result OUTPUT_QUIET)
file(GLOB installer ${SCRATCH}/package/Tavelin-*-win64.exe)
if(NOT result EQUAL 0 OR NOT installer)
  message(FATAL_ERROR "cpack made no installer")
endif()

set(prefix ${SCRATCH}/prefix)
set(ENV{WINEPREFIX} ${prefix})
# No menu entries for the host desktop from the shortcuts installed here.
set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=;winemenubuilder.exe=d")

# Runs a Windows program and waits until every process of the prefix ends:
# an NSIS uninstaller hands its work to a copy of itself.
function(run_wine)
  execute_process(COMMAND wine ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output
                  ERROR_QUIET)
  execute_process(COMMAND wineserver -w)
  set(status "${status}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
endfunction()

set(folder "${prefix}/drive_c/Program Files/Tavelin")
set(menu "${prefix}/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tavelin")
set(uninstall_key "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tavelin")
set(vendor_key "HKLM\\Software\\The Tavelin developers")

run_wine(${installer} /S)
foreach(path "${folder}/Tavelin.exe" "${folder}/tavelin-calc.exe" "${folder}/LICENSE"
             "${folder}/README.md" "${folder}/Uninstall.exe" "${menu}/Tavelin.lnk"
             "${menu}/Tavelin Entwurf.lnk")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

run_wine(reg query ${uninstall_key})
foreach(value "DisplayName    REG_SZ    Tavelin" "DisplayVersion    REG_SZ    1.0.0"
              "Publisher    REG_SZ    The Tavelin developers"
              "DisplayIcon    REG_SZ    C:\\Program Files\\Tavelin\\Tavelin.exe")
  string(FIND "${output}" "${value}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the uninstall entry lacks '${value}':\n${output}")
  endif()
endforeach()

run_wine("C:\\Program Files\\Tavelin\\Tavelin.exe" --version)
if(NOT (status EQUAL 0 AND output STREQUAL "Tavelin 1.0.0\n"))
  message(FATAL_ERROR "the installed program answers '${output}' (${status})")
endif()

run_wine("C:\\Program Files\\Tavelin\\tavelin-calc.exe" f L=4,7u C=2,2n)
if(NOT (status EQUAL 0 AND output MATCHES "^1.565 MHz\r?\n$"))
  message(FATAL_ERROR "the installed calculator answers '${output}' (${status})")
endif()

run_wine("C:\\Program Files\\Tavelin\\Uninstall.exe" /S)
foreach(path "${folder}" "${menu}")
  if(EXISTS "${path}")
    message(FATAL_ERROR "left behind: ${path}")
  endif()
endforeach()
foreach(key ${uninstall_key} ${vendor_key})
  run_wine(reg query ${key})
  if(status EQUAL 0)
    message(FATAL_ERROR "left behind: ${key}")
  endif()
endforeach()
file(GLOB registry ${prefix}/*.reg)
foreach(file ${registry})
  file(STRINGS ${file} lines REGEX "[Tt]avelin")
  if(lines)
    message(FATAL_ERROR "left behind in ${file}: ${lines}")
  endif()
endforeach()
message(STATUS "installed, ran and uninstalled without a trace")
