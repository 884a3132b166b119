# Every option of the build, in one place, with its meaning. Set them on the cmake command line
# (-DNAME=VALUE) or through scripts/build.sh, whose configurations (release, ci, asan, fuzz) are
# combinations of these.

# What is built.
option(ZELK_BUILD_QT "Build the Qt parts: painter, windows, the zelk application, zelk-cli's plot
and report commands. OFF leaves the Qt-free libraries and zelk-cli's other commands" ON)
option(ZELK_BUILD_TESTS "Build the tests and register them with CTest" ON)
option(ZELK_BUILD_BENCH "Build the Google Benchmark programs of bench/" ON)
option(ZELK_FUZZ "Build the libFuzzer targets of the readers (clang only): the fuzz configuration
holds only the readers, their libraries and the fuzz targets" OFF)

# How it is compiled.
option(WARNINGS_AS_ERRORS "Treat compiler warnings as errors (CI turns this on)" OFF)
set(SANITIZE "" CACHE STRING
    "Sanitizers of every target, e.g. address,undefined (the asan configuration); empty: none")

# The update check's server. None by default: a build that names no server has update checking
# switched off until the preferences name one (see the README).
set(ZELK_UPDATE_SERVER "" CACHE STRING "Host of the update check's FTP server; empty: none")
set(ZELK_UPDATE_PORT "21" CACHE STRING "Port of the update check's FTP server")
set(ZELK_UPDATE_PASSWORD "" CACHE STRING "Password of the update account on that server")

if(NOT ZELK_UPDATE_PORT MATCHES "^[0-9]+$")
    message(FATAL_ERROR "ZELK_UPDATE_PORT must be a port number, not \"${ZELK_UPDATE_PORT}\"")
endif()
if("${ZELK_UPDATE_SERVER}${ZELK_UPDATE_PASSWORD}" MATCHES "\\)zelkupdate")
    message(FATAL_ERROR "ZELK_UPDATE_SERVER and ZELK_UPDATE_PASSWORD may not hold \")zelkupdate\"")
endif()
if(ZELK_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "ZELK_FUZZ needs clang (libFuzzer)")
    endif()
    # The libraries a fuzz target exercises are instrumented; the targets link libFuzzer.
    set(ZELK_FUZZ_LIBRARY_FLAGS -fsanitize=fuzzer-no-link,address,undefined
        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    set(ZELK_FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
endif()
