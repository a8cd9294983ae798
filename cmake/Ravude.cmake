# Shared build settings for every target of the project.
function(ravude_target_options target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
    if(RAVUDE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# GNU ld spends most of a link of the sanitized, debug-info-heavy programs reading and rewriting their
# debug sections; lld does the same links in a fraction of the time.
if(RAVUDE_LLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    find_program(RAVUDE_LLD_PROGRAM ld.lld)
    if(RAVUDE_LLD_PROGRAM)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

if(RAVUDE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# The layer table (cmake/layers.txt): RAVUDE_LAYERS in order, RAVUDE_LAYER_FOLDERS_<layer> its folders.
file(STRINGS "${PROJECT_SOURCE_DIR}/cmake/layers.txt" ravude_layer_lines REGEX "^[a-z]")
set(RAVUDE_LAYERS "")
foreach(line IN LISTS ravude_layer_lines)
    string(REGEX REPLACE "[ \t]+" ";" parts "${line}")
    list(POP_FRONT parts layer)
    list(APPEND RAVUDE_LAYERS ${layer})
    set(RAVUDE_LAYER_FOLDERS_${layer} ${parts})
endforeach()

# ravude_layer_include_dir(LAYER OUT): a folder of links to the source folders of LAYER and of every layer
# below it, so a file of LAYER that includes from a layer above does not compile.
function(ravude_layer_include_dir layer out)
    set(root "${CMAKE_BINARY_DIR}/layer-include/${layer}")
    file(REMOVE_RECURSE "${root}")
    foreach(l IN LISTS RAVUDE_LAYERS)
        foreach(folder IN LISTS RAVUDE_LAYER_FOLDERS_${l})
            get_filename_component(parent "${root}/${folder}" DIRECTORY)
            file(MAKE_DIRECTORY "${parent}")
            file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${root}/${folder}" SYMBOLIC)
        endforeach()
        if(l STREQUAL layer)
            set(${out} "${root}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "no layer '${layer}' in cmake/layers.txt")
endfunction()

# With RAVUDE_SHARED each layer is a shared library: a change to one source relinks that library alone,
# where a static one makes every test and bench program link the whole game again. Programs are not
# relinked when a library they load changes.
if(RAVUDE_SHARED)
    set(RAVUDE_LIBRARY_KIND SHARED)
    set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
else()
    set(RAVUDE_LIBRARY_KIND STATIC)
endif()
# The most files of one folder a unity batch of a layer's library holds: enough to share most of the
# headers' code, few enough that a change to one file recompiles little besides it.
set(RAVUDE_SOURCE_BATCH 6 CACHE STRING "Library sources per unity batch")

# ravude_library(NAME LAYER [DEPS ...]): one library per layer, from every .cpp of the layer's
# folders, seeing only its own and lower layers' headers.
function(ravude_library name layer)
    set(sources "")
    foreach(folder IN LISTS RAVUDE_LAYER_FOLDERS_${layer})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        # A layer with no code yet still links, so the layers above it can name it.
        set(sources "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
    endif()
    add_library(${name} ${RAVUDE_LIBRARY_KIND} ${sources})
    ravude_unity_batches(${name} "${PROJECT_SOURCE_DIR}/src" ${RAVUDE_SOURCE_BATCH})
    ravude_layer_include_dir(${layer} include_dir)
    target_include_directories(${name} PUBLIC "${include_dir}")
    ravude_target_options(${name})
    if(ARGN)
        target_link_libraries(${name} PUBLIC ${ARGN})
    endif()
endfunction()

# Component types register themselves from static initialisers, so programs take each layer's archive
# whole (the later plain mention of the same archive then pulls nothing more). A shared library is
# always whole.
function(ravude_link_whole target)
    target_link_libraries(${target} PRIVATE ${ARGN})
    if(RAVUDE_SHARED)
        # The engine's log formats through fmt in its header, so a program's own files call into fmt: a
        # static layer brought fmt along to the link, a shared one does not.
        target_link_libraries(${target} PRIVATE $<LINK_ONLY:fmt::fmt>)
        return()
    endif()
    set(files "")
    foreach(lib ${ARGN})
        list(APPEND files "$<TARGET_FILE:${lib}>")
    endforeach()
    target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${files} "LINKER:--no-whole-archive")
endfunction()

# The standard and third-party headers nearly every translation unit reads, precompiled once for each test
# program. The game's own headers stay out: a change to one of them rebuilds only the files that include it.
set(RAVUDE_PCH_HEADERS
    <algorithm> <array> <cmath> <cstdint> <cstring> <deque> <functional> <map> <memory> <optional> <ostream>
    <string> <string_view> <tuple> <typeindex> <unordered_map> <vector> <fmt/format.h>)

# ravude_unity_batches(TARGET ROOT SIZE): builds TARGET as unity batches, each of at most SIZE sources of
# one folder below ROOT (files that mostly read the same headers). A source with SKIP_UNITY_BUILD_INCLUSION
# set compiles on its own.
function(ravude_unity_batches target root size)
    if(NOT RAVUDE_UNITY)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH relative "${root}" "${source}")
        if(relative MATCHES "^\\.\\.")
            continue()  # a shared file outside ROOT compiles on its own
        endif()
        get_filename_component(folder "${relative}" DIRECTORY)
        string(MAKE_C_IDENTIFIER "${target}_${folder}" key)
        if(NOT DEFINED count_${key})
            set(count_${key} 0)
        endif()
        math(EXPR batch "${count_${key}} / ${size}")
        math(EXPR count_${key} "${count_${key}} + 1")
        set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${key}_${batch}")
    endforeach()
endfunction()
