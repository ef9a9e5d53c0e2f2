# SPDX-License-Identifier: GPL-3.0-or-later
# WebAssembly with the distribution's emscripten; the test programs run
# under Node.js. Neither an x87 unit nor MPFR is had there, so the soft
# backend computes. The Node.js loader of older emscripten fetches the wasm
# file by a path that Node's own fetch rejects, hence --no-experimental-fetch.
find_program(TAVELIN_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${TAVELIN_NODE};--no-experimental-fetch")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# emscripten's JavaScript optimizer needs Debian's acorn module, which only
# Debian's own build of Node.js finds by itself.
set(TAVELIN_EMSCRIPTEN_ENV NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env ${TAVELIN_EMSCRIPTEN_ENV})
