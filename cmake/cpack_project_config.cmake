# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it makes each package: the time stamps in the packages are the
# changelog's date (set in cmake/install.cmake), unless the builder gave SOURCE_DATE_EPOCH.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND CPACK_TONALIA_SOURCE_DATE_EPOCH)
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_TONALIA_SOURCE_DATE_EPOCH})
endif()
