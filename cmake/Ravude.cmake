# Shared build settings for every target of the project.
function(ravude_target_options target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
    if(RAVUDE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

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

# ravude_library(NAME LAYER [DEPS ...]): one static library per layer, from every .cpp of the layer's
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
    add_library(${name} STATIC ${sources})
    ravude_layer_include_dir(${layer} include_dir)
    target_include_directories(${name} PUBLIC "${include_dir}")
    ravude_target_options(${name})
    if(ARGN)
        target_link_libraries(${name} PUBLIC ${ARGN})
    endif()
endfunction()

# Component types register themselves from static initialisers, so programs take each layer's archive
# whole (the later plain mention of the same archive then pulls nothing more).
function(ravude_link_whole target)
    target_link_libraries(${target} PRIVATE ${ARGN})
    set(files "")
    foreach(lib ${ARGN})
        list(APPEND files "$<TARGET_FILE:${lib}>")
    endforeach()
    target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${files} "LINKER:--no-whole-archive")
endfunction()
