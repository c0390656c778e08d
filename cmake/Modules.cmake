# tovik_add_module(<folder> USES <target>...)
#
# Makes the target tovik_<name> of all sources in and below a folder, named after the folder's last part (core/time
# gives tovik_time). It sees its own headers and those of the targets that it uses, so an include against the
# direction of the dependencies does not compile.
function(tovik_add_module folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
    get_filename_component(name ${folder} NAME)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    # AUTOMOC sees a new header only once a file that it knows has changed, such as this list among the sources.
    set(listing ${CMAKE_CURRENT_BINARY_DIR}/${name}-sources.h)
    file(CONFIGURE OUTPUT ${listing} CONTENT "// ${sources}")
    add_library(tovik_${name} OBJECT ${sources} ${listing})
    list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    target_include_directories(tovik_${name} PUBLIC ${folders})
    target_link_libraries(tovik_${name} PUBLIC ${arg_USES})
    target_link_libraries(tovikweb PRIVATE tovik_${name})
    set_property(GLOBAL APPEND PROPERTY TOVIK_MODULES tovik_${name})
endfunction()
