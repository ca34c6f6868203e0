# Writes a manual page from its template and the program's own --help (with
# ALT_KOMUT, the --help of that subcommand), so the page lists exactly the
# options the program knows; then compresses it as Debian wants (gzip -9n: no
# name, no time stamp).
#   cmake -DPROGRAM=... [-DALT_KOMUT=sayac] -DSABLON=....1.in -DCIKTI=....1
#         -DPROJECT_VERSION=... -DDENGEVAR_SURUM_TARIHI=YYYY-MM-DD -P man-yap.cmake
foreach(v PROGRAM SABLON CIKTI PROJECT_VERSION DENGEVAR_SURUM_TARIHI)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "man-yap.cmake: ${v} is not set")
  endif()
endforeach()

# No display: --help must work on a build machine without one. A sanitizer
# build leaves leak reports to its tests.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          ASAN_OPTIONS=detect_leaks=0
          ${PROGRAM} ${ALT_KOMUT} --help
  OUTPUT_VARIABLE yardim
  ERROR_VARIABLE hata
  RESULT_VARIABLE kod)
if(NOT kod STREQUAL "0" OR yardim STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} ${ALT_KOMUT} --help failed (${kod}): ${hata}")
endif()

# The help is set as it is, in no-fill mode; only what roff would read as
# its own is escaped: backslashes, minus signs, and a dot or an apostrophe
# at the start of a line.
string(REGEX REPLACE "\n+$" "" yardim "${yardim}")
string(REPLACE "\\" "\\e" yardim "${yardim}")
string(REPLACE "-" "\\-" yardim "${yardim}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" yardim "${yardim}")
set(DENGEVAR_YARDIM "${yardim}")

configure_file(${SABLON} ${CIKTI} @ONLY)
execute_process(COMMAND gzip -9nf -k ${CIKTI} RESULT_VARIABLE kod)
if(NOT kod STREQUAL "0")
  message(FATAL_ERROR "gzip ${CIKTI} failed")
endif()
