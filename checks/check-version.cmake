# SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The version is the latest changelog entry's, said there alone: the built
# AppStream file's latest release and the built manual page's heading must
# say it with the entry's date, and every versioned file name in the README
# and docs/ must be of it.
#   cmake -DSOURCE_DIR=… -DDIST_DIR=… -DVERSION=… -P check-version.cmake
include(${SOURCE_DIR}/cmake/release.cmake)
set(failures "")

read_latest_release(${SOURCE_DIR}/dist/changelog changelog_version date epoch)
if(NOT changelog_version STREQUAL VERSION)
    string(APPEND failures "the build is of ${VERSION}, dist/changelog's latest entry of ${changelog_version}: configure again\n")
endif()

file(READ ${DIST_DIR}/io.github.personalausweisnummer.Personalausweisnummer.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\" date=\"([^\"]*)\"" release "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL VERSION OR NOT CMAKE_MATCH_2 STREQUAL date)
    string(APPEND failures "the metainfo's latest release is ${CMAKE_MATCH_1} of ${CMAKE_MATCH_2}\n")
endif()

set(months Januar Februar März April Mai Juni Juli August September Oktober November Dezember)
string(SUBSTRING ${date} 0 4 year)
string(SUBSTRING ${date} 5 2 month)
string(REGEX REPLACE "^0" "" month ${month})
math(EXPR month "${month} - 1")
list(GET months ${month} month_name)
file(STRINGS ${DIST_DIR}/personalausweisnummer.1 heading REGEX "^\\.TH ")
set(expected_heading ".TH PERSONALAUSWEISNUMMER 1 \"${month_name} ${year}\" \"personalausweisnummer ${VERSION}\"")
string(FIND "${heading}" "${expected_heading}" at)
if(NOT at EQUAL 0)
    string(APPEND failures "the manual page's heading is ${heading}, not ${expected_heading} …\n")
endif()

file(GLOB documents ${SOURCE_DIR}/README.md ${SOURCE_DIR}/docs/*.md)
foreach(document IN LISTS documents)
    file(STRINGS ${document} lines REGEX "personalausweisnummer[-_][0-9]")
    foreach(line IN LISTS lines)
        string(REGEX MATCHALL "personalausweisnummer[-_][0-9][0-9.]*[0-9]" names "${line}")
        foreach(name IN LISTS names)
            if(NOT name MATCHES "[-_]${VERSION}$")
                string(APPEND failures "${document} names ${name}\n")
            endif()
        endforeach()
    endforeach()
endforeach()

if(failures)
    message(FATAL_ERROR "not version ${VERSION} of ${date}:\n${failures}")
endif()
message(STATUS "version ${VERSION} of ${date} everywhere")
