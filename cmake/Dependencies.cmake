# Debian ships no CMake packages for these, so each is found by its library file.
foreach(name gmp gmpxx cadical z3 flint)
  find_library(${name}_LIBRARY ${name} REQUIRED)
  add_library(extern::${name} UNKNOWN IMPORTED)
  set_target_properties(extern::${name} PROPERTIES IMPORTED_LOCATION ${${name}_LIBRARY})
endforeach()
target_link_libraries(extern::gmpxx INTERFACE extern::gmp)
target_link_libraries(extern::flint INTERFACE extern::gmp)
