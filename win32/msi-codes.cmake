# SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The installer's codes for a version. The upgrade code never changes, so
# that a newer package replaces an older one; Windows Installer wants a new
# product and package code for each version, and derived from the version
# under the upgrade code, instead of drawn at random, they make the .msi of
# a release rebuild bit for bit.
#   cmake -DVERSION=1.0.0 -P msi-codes.cmake    prints the upgrade, product and package codes
set(upgrade_code CF9BFB10-5F4E-4313-9477-B084A7084768)
string(UUID product_code NAMESPACE ${upgrade_code} NAME "product ${VERSION}" TYPE SHA1 UPPER)
string(UUID package_code NAMESPACE ${upgrade_code} NAME "package ${VERSION}" TYPE SHA1 UPPER)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${upgrade_code} ${product_code} ${package_code}")
