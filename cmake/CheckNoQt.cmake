# Fails when FILE, or a library that it needs at load time (directly or through another), is a Qt
# library. Run as cmake -DFILE=... -DSEARCH=<build folder> -P CheckNoQt.cmake.
file(GET_RUNTIME_DEPENDENCIES
  LIBRARIES ${FILE}
  DIRECTORIES ${SEARCH}
  RESOLVED_DEPENDENCIES_VAR resolved
  UNRESOLVED_DEPENDENCIES_VAR unresolved)
set(qt "")
foreach(library IN LISTS resolved unresolved)
  get_filename_component(name ${library} NAME)
  if(name MATCHES "^libQt")
    list(APPEND qt ${name})
  endif()
endforeach()
if(qt)
  list(JOIN qt ", " names)
  get_filename_component(self ${FILE} NAME)
  message(FATAL_ERROR "${self} loads Qt when it starts (${names}): only the GUI half may link it")
endif()
