# The C++ files in and below a folder of the current source directory.
function(folder_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One folder of src/ as one static library, on top of the libraries that follow its name.
function(add_layer name)
    folder_sources(sources ${name})
    add_library(${name}_layer STATIC ${sources})
    set_target_properties(${name}_layer PROPERTIES LINKER_LANGUAGE CXX OUTPUT_NAME ${name})
    target_include_directories(${name}_layer PUBLIC ${PROJECT_SOURCE_DIR}/src)
    list(TRANSFORM ARGN APPEND _layer)
    target_link_libraries(${name}_layer PUBLIC ${ARGN})
endfunction()
