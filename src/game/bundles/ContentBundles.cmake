# The content bundles, packed from content/bundles/<name>/ into the build tree at build time, and the
# client header that pins their SHA-256: the four the start-up fetches in order, then the loading
# screen's pictures. The back end serves them from the same folder.
set(RAVUDE_BUNDLE_PLATFORM "MacOS")
set(RAVUDE_BUNDLE_DIR "${CMAKE_BINARY_DIR}/content-bundles" CACHE INTERNAL "")
set(RAVUDE_BUNDLE_GENERATED "${CMAKE_BINARY_DIR}/generated")
set(ravude_bundles "ui|Texture" "bggp|Prefabs" "_player|Texture" "_sounds|Sound" "loading|Loading")

file(GLOB_RECURSE ravude_bundle_inputs CONFIGURE_DEPENDS "${RAVUDE_CONTENT_DIR}/bundles/*")
set(ravude_bundle_outputs "${RAVUDE_BUNDLE_GENERATED}/game/bundles/ContentBundlePins.h")
foreach(pair IN LISTS ravude_bundles)
    string(REPLACE "|" ";" parts "${pair}")
    list(GET parts 0 name)
    list(GET parts 1 folder)
    list(APPEND ravude_bundle_outputs "${RAVUDE_BUNDLE_DIR}/${RAVUDE_BUNDLE_PLATFORM}/${folder}/${name}/${name}")
endforeach()
# The client's path of a bundle is "<folder>/<name>"; the script takes "name:path" pairs joined by ",".
set(ravude_bundle_pairs "")
foreach(pair IN LISTS ravude_bundles)
    string(REPLACE "|" ";" parts "${pair}")
    list(GET parts 0 name)
    list(GET parts 1 folder)
    list(APPEND ravude_bundle_pairs "${name}:${folder}/${name}")
endforeach()
list(JOIN ravude_bundle_pairs "," ravude_bundle_arg)

add_custom_command(
    OUTPUT ${ravude_bundle_outputs}
    COMMAND ${CMAKE_COMMAND} "-DCONTENT_DIR=${RAVUDE_CONTENT_DIR}" "-DOUT_DIR=${RAVUDE_BUNDLE_DIR}"
            "-DPINS_FILE=${RAVUDE_BUNDLE_GENERATED}/game/bundles/ContentBundlePins.h"
            "-DPLATFORM=${RAVUDE_BUNDLE_PLATFORM}" "-DBUNDLES=${ravude_bundle_arg}"
            -P "${CMAKE_CURRENT_LIST_DIR}/PackContentBundles.cmake"
    DEPENDS ${ravude_bundle_inputs} "${CMAKE_CURRENT_LIST_DIR}/PackContentBundles.cmake"
    COMMENT "Packing the content bundles"
    VERBATIM)
add_custom_target(ravude_content_bundles DEPENDS ${ravude_bundle_outputs})

add_dependencies(ravude_game ravude_content_bundles)
target_include_directories(ravude_game PUBLIC "${RAVUDE_BUNDLE_GENERATED}")

# The back end is defined after this folder; it learns where the bundles are once it exists.
function(ravude_serve_content_bundles)
    if(TARGET ravude_backend_lib)
        target_compile_definitions(ravude_backend_lib PRIVATE RAVUDE_CONTENT_BUNDLE_DIR="${RAVUDE_BUNDLE_DIR}")
        add_dependencies(ravude_backend_lib ravude_content_bundles)
    endif()
endfunction()
cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL ravude_serve_content_bundles)
