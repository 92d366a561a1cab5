# A folder is a library made of the sources in it; nobody keeps lists of files.

# workshop_library(NAME FOLDER [WIDGETS] [LINKS libraries...])
# Without WIDGETS the library neither finds Qt's widget headers nor links them.
function(workshop_library name folder)
    cmake_parse_arguments(arg "WIDGETS" "" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_LINKS})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    if(arg_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM widget_headers)
    else()
        target_precompile_headers(${name} REUSE_FROM plain_headers)
    endif()
endfunction()

# workshop_business(NAME [RULES rule libraries...] [SCREENS libraries...])
# A business folder: NAME_rules from rules/ (no widgets) and NAME from screens/. Name only what the folder
# uses: the rules link `common` and RULES, the screens their own rules, `framework` and SCREENS.
function(workshop_business name)
    cmake_parse_arguments(arg "" "" "RULES;SCREENS" ${ARGN})
    workshop_library(${name}_rules ${name}/rules LINKS common ${arg_RULES})
    workshop_library(${name} ${name}/screens WIDGETS LINKS ${name}_rules framework ${arg_SCREENS})
    workshop_link_check(${name}_rules)
    workshop_link_check(${name})
endfunction()

# workshop_link_check(LIBRARY): a program of every object of LIBRARY and nothing but the libraries that it
# links. It fails to link when the library uses a folder that it does not name, which a program linked with
# everything would hide. An empty library has nothing to check.
function(workshop_link_check library)
    get_target_property(type ${library} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        return()
    endif()
    set(stub ${CMAKE_BINARY_DIR}/link_check.cpp)
    if(NOT EXISTS ${stub})
        file(WRITE ${stub} "int main() { return 0; }\n")
    endif()
    add_executable(${library}_link_check ${stub})
    target_link_libraries(${library}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
    set_target_properties(${library}_link_check PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/link_check)
endfunction()

# workshop_screen_list(TARGET): gives TARGET `addEveryScreen(Registry&)`, which calls each WORKSHOP_SCREENS
# that a source of this folder's tree defines. Calling them by name makes the linker keep every file that
# registers screens, out of whichever static library it is in.
function(workshop_screen_list target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(list ${CMAKE_CURRENT_BINARY_DIR}/screen_sources.txt)
    string(REPLACE ";" "\n" lines "${sources}")
    file(CONFIGURE OUTPUT ${list} CONTENT "${lines}\n")
    set(output ${CMAKE_CURRENT_BINARY_DIR}/every_screen.cpp)
    set(script ${PROJECT_SOURCE_DIR}/cmake/screen_list.cmake)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DSOURCES=${list} -DOUTPUT=${output} -P ${script}
        DEPENDS ${sources} ${list} ${script}
        COMMENT "Listing every screen" VERBATIM)
    target_sources(${target} PRIVATE ${output})
endfunction()

# workshop_program(NAME FOLDER [WIDGETS] LINKS libraries...)
function(workshop_program name folder)
    cmake_parse_arguments(arg "WIDGETS" "" "LINKS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    if(arg_WIDGETS)
        target_precompile_headers(${name} REUSE_FROM widget_headers)
    else()
        target_precompile_headers(${name} REUSE_FROM plain_headers)
    endif()
endfunction()
