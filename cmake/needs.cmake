# SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
# SPDX-License-Identifier: GPL-3.0-or-later

# add_test_needing(NAME name [FAIL] TOOLS tool=package ... COMMAND command ...)
# Adds a test that runs through checks/needs: where a tool it needs is
# missing, it names the tool's Debian package and the command that installs
# it, and the test is skipped, or with FAIL, for a check of what a user
# gets, fails. Configuring says so already: CTest shows no output of a
# skipped test, the build's log then names what to install.
function(add_test_needing)
    cmake_parse_arguments(PARSE_ARGV 0 arg "FAIL" "NAME" "TOOLS;COMMAND")
    set(missing "")
    set(packages "")
    foreach(need IN LISTS arg_TOOLS)
        string(REGEX MATCH "^([^=]+)=(.+)$" matched "${need}")
        set(tool ${CMAKE_MATCH_1})
        set(package ${CMAKE_MATCH_2})
        string(MAKE_C_IDENTIFIER "NEEDED_${tool}" variable)
        find_program(${variable} ${tool})
        if(NOT ${variable})
            list(APPEND missing ${tool})
            list(APPEND packages ${package})
        endif()
    endforeach()
    set(fail "")
    if(arg_FAIL)
        set(fail --fail)
    endif()
    if(missing)
        list(REMOVE_DUPLICATES packages)
        list(JOIN missing ", " missing)
        list(JOIN packages " " packages)
        set(outcome "will be skipped")
        if(arg_FAIL)
            set(outcome "will fail")
        endif()
        message(STATUS "${arg_NAME} ${outcome}: ${missing} not found: apt-get install ${packages} "
                       "(tools/install-deps --linux installs them)")
    endif()
    add_test(NAME ${arg_NAME} COMMAND ${PROJECT_SOURCE_DIR}/checks/needs ${fail} ${arg_TOOLS} -- ${arg_COMMAND})
    if(NOT arg_FAIL)
        set_tests_properties(${arg_NAME} PROPERTIES SKIP_RETURN_CODE 77)
    endif()
endfunction()
