# tovik_add_module(<folder> USES <target>...)
#
# Makes the target tovik_<folder> of all sources in and below a folder. It sees its own headers and those of the targets
# that it uses, so an include against the direction of the dependencies does not compile.
function(tovik_add_module folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    # AUTOMOC sees a new header only once a file that it knows has changed, such as this list among the sources.
    set(listing ${CMAKE_CURRENT_BINARY_DIR}/${folder}-sources.h)
    file(CONFIGURE OUTPUT ${listing} CONTENT "// ${sources}")
    add_library(tovik_${folder} OBJECT ${sources} ${listing})
    list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    target_include_directories(tovik_${folder} PUBLIC ${folders})
    target_link_libraries(tovik_${folder} PUBLIC ${arg_USES})
    target_link_libraries(tovikweb PRIVATE tovik_${folder})
    set_property(GLOBAL APPEND PROPERTY TOVIK_MODULES tovik_${folder})
endfunction()
