# SPDX-License-Identifier: GPL-3.0-or-later
# Debian has Qt neither for Windows nor for WebAssembly: those trees take
# the artwork and the icon from the painters of a native build of this
# tree (the same pixels the Qt window shows), and run its Qt window's
# session beside their own. TAVELIN_HOST_BUILD names such a build to reuse;
# without it this tree configures and builds one for the host in host/, as
# a nested build, the way cross-compiled compilers build their own tools.
# Sets TAVELIN_HOST_TREE (the native build), TAVELIN_EXPORT_ARTWORK,
# TAVELIN_EXPORT_ICON, TAVELIN_QT_SESSION, TAVELIN_QT_ENTWURF_SESSION (the
# Qt windows' sessions) and TAVELIN_HOST_CALC (the native
# tavelin-calc, whose texts the web pages are compared with), and the
# target tavelin_host_tools that makes them.
include_guard(GLOBAL)

set(TAVELIN_HOST_BUILD "" CACHE PATH
    "A native build of this tree whose tools paint the artwork and the icon (default: build one)")

if(TAVELIN_HOST_BUILD)
  find_program(TAVELIN_EXPORT_ARTWORK export_artwork PATHS ${TAVELIN_HOST_BUILD}/ui/artwork
               NO_DEFAULT_PATH REQUIRED)
  find_program(TAVELIN_EXPORT_ICON export_icon PATHS ${TAVELIN_HOST_BUILD}/packaging
               NO_DEFAULT_PATH REQUIRED)
  set(TAVELIN_HOST_TREE ${TAVELIN_HOST_BUILD})
  set(TAVELIN_QT_SESSION ${TAVELIN_HOST_BUILD}/tests/ui/session_transcript)
  set(TAVELIN_QT_ENTWURF_SESSION ${TAVELIN_HOST_BUILD}/tests/ui/entwurf_session)
  set(TAVELIN_HOST_CALC ${TAVELIN_HOST_BUILD}/app/tavelin-calc)
  add_custom_target(tavelin_host_tools)
  return()
endif()

find_program(TAVELIN_HOST_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH)
if(NOT TAVELIN_HOST_CXX)
  message(FATAL_ERROR "The artwork's painters are built for this machine, which needs its own "
                      "C++ compiler (Debian: g++), or name a native build in TAVELIN_HOST_BUILD")
endif()

include(ExternalProject)
set(host ${CMAKE_BINARY_DIR}/host)
set(TAVELIN_HOST_TREE ${host})
set(TAVELIN_EXPORT_ARTWORK ${host}/ui/artwork/export_artwork)
set(TAVELIN_EXPORT_ICON ${host}/packaging/export_icon)
set(TAVELIN_QT_SESSION ${host}/tests/ui/session_transcript)
set(TAVELIN_QT_ENTWURF_SESSION ${host}/tests/ui/entwurf_session)
set(TAVELIN_HOST_CALC ${host}/app/tavelin-calc)
ExternalProject_Add(tavelin_host_tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${host}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DTAVELIN_BUILD_BENCHMARKS=OFF
             -DCMAKE_CXX_COMPILER=${TAVELIN_HOST_CXX}
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${host} --target export_artwork export_icon
                session_transcript entwurf_session tavelin-calc
  BUILD_BYPRODUCTS ${TAVELIN_EXPORT_ARTWORK} ${TAVELIN_EXPORT_ICON} ${TAVELIN_QT_SESSION}
                   ${TAVELIN_QT_ENTWURF_SESSION} ${TAVELIN_HOST_CALC}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  USES_TERMINAL_BUILD ON)
