# SPDX-License-Identifier: GPL-3.0-or-later
# GMP with its C++ classes, built for the target from a source tarball
# (TAVELIN_GMP_SOURCE, such as Debian's gmp_*.orig.tar.xz, checked against
# TAVELIN_GMP_SOURCE_SHA256), for the exact reference where the target has
# no GMP package: WebAssembly and MinGW-w64. Sets GMP_LIBRARY,
# GMPXX_LIBRARY and GMPXX_INCLUDE_DIR, and the target tavelin_gmp that
# builds them.
include_guard(GLOBAL)
include(ExternalProject)

if(NOT TAVELIN_GMP_SOURCE_SHA256 MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "Name the SHA-256 of ${TAVELIN_GMP_SOURCE} in TAVELIN_GMP_SOURCE_SHA256")
endif()

if(EMSCRIPTEN)
  # emconfigure hands configure emscripten's compilers and archiver.
  find_program(TAVELIN_EMCONFIGURE emconfigure REQUIRED)
  set(configure ${CMAKE_COMMAND} -E env ${TAVELIN_EMSCRIPTEN_ENV} ${TAVELIN_EMCONFIGURE}
      <SOURCE_DIR>/configure --host=wasm32-unknown-emscripten)
  set(cxx_flags "-O2 -fwasm-exceptions")
elseif(MINGW)
  set(configure <SOURCE_DIR>/configure --host=${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32
      CC=${CMAKE_C_COMPILER} CXX=${CMAKE_CXX_COMPILER})
  set(cxx_flags -O2)
else()
  message(FATAL_ERROR "GMP is built from source for WebAssembly and MinGW-w64 only")
endif()

set(prefix ${CMAKE_BINARY_DIR}/gmp)
set(GMP_LIBRARY ${prefix}/lib/libgmp.a)
set(GMPXX_LIBRARY ${prefix}/lib/libgmpxx.a)
set(GMPXX_INCLUDE_DIR ${prefix}/include)

# Debian's source leaves out the manual, whose Makefile configure still
# writes: an empty one stands in, so the manual is never built.
set(no_manual ${CMAKE_CURRENT_BINARY_DIR}/gmp-no-manual.in)
file(WRITE ${no_manual} "all:\n.DEFAULT: ; @:\n")

# Portable C only, as GMP has no assembly for wasm; configuring for x86-64
# needs m4 all the same.
ExternalProject_Add(tavelin_gmp
  URL ${TAVELIN_GMP_SOURCE}
  URL_HASH SHA256=${TAVELIN_GMP_SOURCE_SHA256}
  PREFIX ${prefix}
  INSTALL_DIR ${prefix}
  PATCH_COMMAND ${CMAKE_COMMAND} -E make_directory <SOURCE_DIR>/doc
        COMMAND ${CMAKE_COMMAND} -E copy ${no_manual} <SOURCE_DIR>/doc/Makefile.in
  CONFIGURE_COMMAND ${configure} --prefix=<INSTALL_DIR> --disable-assembly --enable-cxx
        --disable-shared CFLAGS=-O2 CXXFLAGS=${cxx_flags}
  BUILD_BYPRODUCTS ${GMP_LIBRARY} ${GMPXX_LIBRARY}
  LOG_CONFIGURE ON LOG_BUILD ON LOG_INSTALL ON LOG_OUTPUT_ON_FAILURE ON)
