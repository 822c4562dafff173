# SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Linux arm64, cross-built on a Debian x86-64 machine with Debian's multiarch:
# the compiler g++-aarch64-linux-gnu, the arm64 libraries beside the machine's
# own (qt6-base-dev:arm64), and Qt's moc and rcc of the build machine.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER ${CMAKE_LIBRARY_ARCHITECTURE}-gcc)
set(CMAKE_CXX_COMPILER ${CMAKE_LIBRARY_ARCHITECTURE}-g++)

# Qt's packages for arm64 lie in /usr/lib/aarch64-linux-gnu/cmake; its tools
# are the build machine's, found through the host's own packages.
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
    OUTPUT_VARIABLE build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${build_multiarch}/cmake)
set(ENV{PKG_CONFIG} ${CMAKE_LIBRARY_ARCHITECTURE}-pkg-config)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
