# Sets <result> to an include directory in which "<name>/" is the current source directory.
function(layer_includes name result)
  set(root ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
  set(${result} ${root} PARENT_SCOPE)
endfunction()

# add_layer(<name> [SOURCES ...] [DEPENDS ...] [USES ...])
#
# Makes the current directory a static library whose headers are included as "<name>/file.hpp".
# That path resolves only in targets that link the layer, so an include that points upwards does
# not compile. DEPENDS are passed on to the layer's users; USES stay private to it.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;DEPENDS;USES")
  layer_includes(${name} root)
  if(layer_SOURCES)
    add_library(${name} STATIC ${layer_SOURCES})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${layer_DEPENDS} PRIVATE ${layer_USES})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root})
    target_link_libraries(${name} INTERFACE ${layer_DEPENDS})
  endif()
endfunction()
