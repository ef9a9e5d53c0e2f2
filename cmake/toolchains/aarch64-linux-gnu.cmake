# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for arm64 with Debian's cross compiler and the arm64 packages of
# a multiarch system (dpkg --add-architecture arm64). The tests run under
# qemu-user with the arm64 C library of that system: with the cross
# toolchain's copy (-L /usr/aarch64-linux-gnu) every new thread hangs, and
# Qt's raster engine fills large areas on threads. Qt's build tools (moc,
# rcc) are the host's.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
