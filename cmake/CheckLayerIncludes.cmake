cmake_minimum_required(VERSION 3.25)
# Fails when a source file under DIR includes a project header from a layer
# that is not in ALLOWED (a comma-separated list of layer folders under src/),
# that is, when a dependency runs back up the layers.
string(REPLACE "," ";" allowed "${ALLOWED}")
file(GLOB_RECURSE sources "${DIR}/*.h" "${DIR}/*.cpp")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z]+)/.*" "\\1" layer "${line}")
    if(NOT layer IN_LIST allowed)
      message(FATAL_ERROR "${source}: this layer may not use ${layer}/: ${line}")
    endif()
  endforeach()
endforeach()
