# SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Hardening as Debian builds its packages, with each flag that the compiler
# and the target accept: control-flow protection is -fcf-protection on
# x86-64 and -mbranch-protection on arm64, and neither exists on the other.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong)
add_compile_definitions(_FORTIFY_SOURCE=2)
# A flag the compiler merely warns of, as clang does of -mbranch-protection
# on x86-64, it does not take either.
set(CMAKE_REQUIRED_FLAGS -Werror)
foreach(flag -fstack-clash-protection -fcf-protection -mbranch-protection=standard)
    string(MAKE_C_IDENTIFIER "HAVE${flag}" have_flag)
    check_cxx_compiler_flag(${flag} ${have_flag})
    if(${have_flag})
        add_compile_options(${flag})
    endif()
endforeach()
unset(CMAKE_REQUIRED_FLAGS)
add_link_options(-Wl,-z,relro,-z,now)
