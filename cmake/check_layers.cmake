# Checks that dependencies point one way: each library folder includes only from itself and the
# folders listed for it below (all lower in the stack), its Qt-free code never includes a qt/
# header, and nothing outside app/ includes from app/. Run as a test:
#   cmake -DSOURCE_DIR=<top of the tree> -P cmake/check_layers.cmake
# Lists every offending include and fails when there is one.

cmake_policy(SET CMP0007 NEW)

# Library folders from the bottom up, each with the folders (or single headers) its Qt-free code
# may include from. Units fills its messages with the text formatter, a leaf without dependencies.
set(layers
    "engine:"
    "units:base/text_format.h base/printf_format.h"
    "base:units"
    "diagnostic:engine"
    "files:base engine units"
    "plot:units"
    "report:base diagnostic engine plot units"
    "calculators:base engine plot units"
    "design:base calculators engine files report units"
    "explore:base design engine report units"
    "cli:base calculators design diagnostic engine explore files plot report units")
# Qt code of a library (its qt/ folder) and the programs (fuzz targets, main.cpp) may also use
# the Qt code and the Qt-free libraries of every folder but app.
set(qt_extra "files" "plot" "report" "units" "calculators" "diagnostic" "base" "engine" "design" "explore")

set(offences "")
foreach(entry IN LISTS layers)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 folder)
    set(allowed "${folder}")
    list(LENGTH parts count)
    if(count GREATER 1)
        list(GET parts 1 lower)
        separate_arguments(lower)
        list(APPEND allowed ${lower})
    endif()
    file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
         "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
        set(source_allowed ${allowed})
        set(is_qt FALSE)
        if(source MATCHES "/(qt|fuzz)/" OR source MATCHES "/main\\.cpp$")
            set(is_qt TRUE)
            list(APPEND source_allowed ${qt_extra})
        endif()
        file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
            if(NOT header MATCHES "/")
                continue()
            endif()
            string(REGEX REPLACE "/.*$" "" target_folder "${header}")
            # A folder, or one header of a folder (a leaf the folder's other targets build on).
            list(FIND source_allowed "${target_folder}" found)
            if(found EQUAL -1)
                list(FIND source_allowed "${header}" found)
            endif()
            if(found EQUAL -1)
                list(APPEND offences "${source}: ${header} (${folder} may not include from ${target_folder}/)")
            elseif(NOT is_qt AND header MATCHES "/qt/")
                list(APPEND offences "${source}: ${header} (Qt-free code includes a qt/ header)")
            endif()
        endforeach()
    endforeach()
endforeach()

if(offences)
    list(JOIN offences "\n  " text)
    message(FATAL_ERROR "Includes against the direction of the layers:\n  ${text}")
endif()
message(STATUS "Layers: every include points down")
