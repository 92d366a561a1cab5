# Writes the list of every screen: a call of each WORKSHOP_SCREENS(name) that a source file defines.
cmake_policy(VERSION 3.25)
# cmake -DSOURCES=file-with-paths -DOUTPUT=every_screen.cpp -P screen_list.cmake
#
# The program calls each by name, so the linker keeps every file that registers screens, from any library,
# and a registration can be neither forgotten nor dropped. The file is rewritten only when the list changes.

file(STRINGS ${SOURCES} paths)
set(names)
set(places)
foreach(path IN LISTS paths)
    file(STRINGS ${path} lines REGEX "^WORKSHOP_SCREENS\\(")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^WORKSHOP_SCREENS\\(([A-Za-z0-9_]+)\\)$")
            message(FATAL_ERROR "${path}: write WORKSHOP_SCREENS(name) alone on its line, not: ${line}")
        endif()
        set(name ${CMAKE_MATCH_1})
        if(name IN_LIST names)
            message(FATAL_ERROR "${path}: WORKSHOP_SCREENS(${name}) is taken by another file")
        endif()
        list(APPEND names ${name})
    endforeach()
endforeach()
list(SORT names)

set(text "// Made by the build from every WORKSHOP_SCREENS in the sources; it is not kept in the sources.\n")
string(APPEND text "#include \"framework/registry.h\"\n\nnamespace workshop {\n\n")
foreach(name IN LISTS names)
    string(APPEND text "WORKSHOP_SCREENS(${name});\n")
endforeach()
string(APPEND text "\nvoid addEveryScreen(Registry& registry)\n{\n")
foreach(name IN LISTS names)
    string(APPEND text "    registerScreens_${name}(registry);\n")
endforeach()
string(APPEND text "}\n\n} // namespace workshop\n")

if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
    file(WRITE ${OUTPUT} "${text}")
endif()
