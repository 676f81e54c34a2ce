# Turns files into a C++ table of module resources, found later by type and name.
# plumora_embed_resources(OUT_CPP TYPE1 NAME1 FILE1 TYPE2 NAME2 FILE2 ...)
function(plumora_embed_resources out_cpp)
  set(args ${ARGN})
  set(inputs)
  set(spec)
  list(LENGTH args n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 3)
    math(EXPR j "${i} + 1")
    math(EXPR k "${i} + 2")
    list(GET args ${i} type)
    list(GET args ${j} name)
    list(GET args ${k} file)
    list(APPEND inputs ${file})
    list(APPEND spec "${type}|${name}|${file}")
  endforeach()
  string(REPLACE ";" "\n" spec_text "${spec}")
  file(WRITE ${out_cpp}.list "${spec_text}\n")
  add_custom_command(
    OUTPUT ${out_cpp}
    COMMAND ${CMAKE_COMMAND} -DLIST=${out_cpp}.list -DOUT=${out_cpp}
            -P ${PROJECT_SOURCE_DIR}/cmake/embed_resources_run.cmake
    DEPENDS ${inputs} ${PROJECT_SOURCE_DIR}/cmake/embed_resources_run.cmake ${out_cpp}.list
    COMMENT "Embedding module resources"
    VERBATIM)
endfunction()
