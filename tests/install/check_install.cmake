# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks what a desktop needs,
# then makes the Debian package and checks its dependency line and, where
# LINTIAN names the program, that lintian finds no error and no warning.
#   cmake -DBUILD_DIR=... -DSCRATCH=... [-DLINTIAN=...] -P check_install.cmake
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${SCRATCH}/usr
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(id org.tavelin.Tavelin)
foreach(path
    bin/Tavelin
    bin/tavelin-calc
    share/bash-completion/completions/tavelin-calc
    share/man/man1/tavelin-calc.1.gz
    share/applications/${id}.desktop
    share/metainfo/${id}.metainfo.xml
    share/icons/hicolor/scalable/apps/${id}.svg
    share/icons/hicolor/48x48/apps/${id}.png
    share/icons/hicolor/128x128/apps/${id}.png
    share/man/man1/Tavelin.1.gz
    share/doc/tavelin/copyright
    share/doc/tavelin/changelog.gz)
  if(NOT EXISTS ${SCRATCH}/usr/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

file(READ ${SCRATCH}/usr/share/applications/${id}.desktop desktop_entry)
foreach(line "Name=Tavelin" "Exec=Tavelin" "Icon=${id}" "Categories=Science;Electronics;"
             "Actions=Entwurf;" "[Desktop Action Entwurf]" "Exec=Tavelin --entwurf")
  string(FIND "${desktop_entry}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "desktop entry lacks ${line}")
  endif()
endforeach()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${SCRATCH}/usr/share/applications/${id}.desktop
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate rejects the desktop entry")
  endif()
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  set(metainfo ${SCRATCH}/usr/share/metainfo/${id}.metainfo.xml)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${metainfo}
                  RESULT_VARIABLE result OUTPUT_VARIABLE report)
  if(NOT result EQUAL 0)
    # Tavelin has no website: AppStream 1.0 and later warn that the homepage
    # is missing, and that warning alone is let pass.
    execute_process(COMMAND ${APPSTREAMCLI} validate --no-net
                            --override=url-homepage-missing=info ${metainfo}
                    RESULT_VARIABLE result)
    set(only_homepage_missing ON)
  endif()
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli rejects the metainfo:\n${report}")
  endif()
endif()

execute_process(COMMAND cpack -G DEB -B ${SCRATCH}/package
                WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE result OUTPUT_QUIET)
file(GLOB packages ${SCRATCH}/package/tavelin_*.deb)
if(NOT result EQUAL 0 OR NOT packages)
  message(FATAL_ERROR "cpack made no package")
endif()
execute_process(COMMAND dpkg-deb --field ${packages} Depends OUTPUT_VARIABLE depends
                OUTPUT_STRIP_TRAILING_WHITESPACE)
message(STATUS "Depends: ${depends}")
foreach(dependency libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2 fonts-dejavu-core)
  string(FIND "${depends}" "${dependency}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package does not depend on ${dependency}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --field ${packages} Recommends OUTPUT_VARIABLE recommends
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT recommends STREQUAL "qt6-wayland")
  message(FATAL_ERROR "the package recommends '${recommends}', not qt6-wayland")
endif()

if(LINTIAN)
  execute_process(COMMAND ${LINTIAN} --tag-display-limit 0 --display-info --pedantic ${packages}
                  OUTPUT_VARIABLE report ERROR_VARIABLE errors)
  message(STATUS "lintian:\n${report}")
  if(only_homepage_missing)  # lintian's own run of the validator, on the same metainfo
    string(REGEX REPLACE "(^|\n)W: [^\n]* appstream-metadata-validation-failed[^\n]*" ""
                         report "${report}")
  endif()
  if(report MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian reports errors or warnings on the package")
  endif()
endif()
