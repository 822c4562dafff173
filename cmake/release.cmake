# SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The release is its latest dist/changelog entry: its version, and its date as
# the time every shipped file carries, so that two builds give the same bytes.
# Plain CMake, so that it needs neither dpkg-parsechangelog nor GNU date.
#   cmake -P cmake/release.cmake    prints the entry's version and its time in
#                                   seconds since 1970

# Sets VERSION_VAR, DATE_VAR (YYYY-MM-DD) and EPOCH_VAR from CHANGELOG's latest entry.
function(read_latest_release changelog version_var date_var epoch_var)
    # A new entry is a new release: the build configures itself again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
    file(STRINGS ${changelog} heading LIMIT_COUNT 1)
    if(NOT heading MATCHES "^[^ ]+ \\(([^)]+)\\)")
        message(FATAL_ERROR "${changelog} starts with no entry: ${heading}")
    endif()
    set(version ${CMAKE_MATCH_1})
    # Three numbers: the Windows program's version information and the
    # installer take no other form, and Debian orders them as they read.
    if(NOT version MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
        message(FATAL_ERROR "${changelog}: the latest entry's version is ${version}; "
                            "a release's version is three numbers, such as 1.0.1")
    endif()

    file(STRINGS ${changelog} trailers REGEX "^ -- ")
    list(GET trailers 0 trailer)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    if(NOT trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])$")
        message(FATAL_ERROR "${changelog}: no RFC 2822 date in: ${trailer}")
    endif()
    set(zone_sign ${CMAKE_MATCH_7})
    list(FIND months ${CMAKE_MATCH_2} month)
    math(EXPR month "${month} + 1")
    set(year ${CMAKE_MATCH_3})
    # Leading zeros would read as octal in math(EXPR).
    set(parts day hour minute second zone_hours zone_minutes)
    set(groups 1 4 5 6 8 9)
    foreach(part group IN ZIP_LISTS parts groups)
        set(${part} "${CMAKE_MATCH_${group}}")
    endforeach()
    foreach(part IN LISTS parts)
        string(REGEX REPLACE "^0(.)" "\\1" ${part} "${${part}}")
    endforeach()

    # Days since 1970-01-01 in the proleptic Gregorian calendar, counted from
    # a year that starts in March so that the leap day comes last.
    if(month LESS_EQUAL 2)
        math(EXPR y "${year} - 1")
        math(EXPR m "${month} + 9")
    else()
        set(y ${year})
        math(EXPR m "${month} - 3")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR year_of_era "${y} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${m} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    math(EXPR epoch "${days} * 86400 + ${hour} * 3600 + ${minute} * 60 + ${second} - (${zone_sign}1) * (${zone_hours} * 3600 + ${zone_minutes} * 60)")

    string(REGEX REPLACE "^(.)$" "0\\1" month "${month}")
    string(REGEX REPLACE "^(.)$" "0\\1" day "${day}")
    set(${version_var} ${version} PARENT_SCOPE)
    set(${date_var} ${year}-${month}-${day} PARENT_SCOPE)
    set(${epoch_var} ${epoch} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    read_latest_release(${CMAKE_CURRENT_LIST_DIR}/../dist/changelog version date epoch)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${version} ${epoch}")
endif()
