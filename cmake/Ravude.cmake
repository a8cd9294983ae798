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

# ravude_library(NAME DIR [DEPS ...]): one static library per layer, from every .cpp below DIR.
function(ravude_library name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    if(NOT sources)
        # A layer with no code yet still links, so the layers above it can name it.
        set(sources "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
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
