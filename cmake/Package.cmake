set(VANTREL_KEY_FOLDER ${PROJECT_BINARY_DIR}/keys CACHE PATH
    "The folder of public.key and secret.key; a development pair is made there when it has none")

# The build works from a copy of the public key, so that cleaning it never removes the pair.
set(PUBLIC_KEY_FILE ${PROJECT_BINARY_DIR}/public.key)
add_custom_command(OUTPUT ${PUBLIC_KEY_FILE}
    COMMAND vantrel-pack keys ${VANTREL_KEY_FOLDER}
    COMMAND ${CMAKE_COMMAND} -E copy ${VANTREL_KEY_FOLDER}/public.key ${PUBLIC_KEY_FILE})
add_custom_target(signing-keys DEPENDS ${PUBLIC_KEY_FILE})

# Lets the program `target` load client logic: it holds all of the host and the engine, and exports them.
function(vantrel_export_host target)
    set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,host,engine")
endfunction()

# A library of client logic, of the sources that follow. It must not link the host or the engine: it finds them in the
# program that loads it.
function(vantrel_module name)
    add_library(${name} MODULE ${ARGN})
    target_link_libraries(${name} PRIVATE fmt::fmt)
    # Its own functions are bound when it is linked, which leaves the loader little to do.
    target_link_options(${name} PRIVATE LINKER:--build-id LINKER:-Bsymbolic-functions)
endfunction()

function(vantrel_sign input output)
    add_custom_command(OUTPUT ${output}
        COMMAND vantrel-pack sign --keys ${VANTREL_KEY_FOLDER} ${input} ${output}
        DEPENDS ${input} ${PUBLIC_KEY_FILE})
endfunction()

# The target `name`, which fills the packaged folder FOLDER: "clientDll" and "clientPdb" from the library MODULE,
# "prefabs" from the QML files TEMPLATES, "fonts" from the file FONT, and "version". "gameData" is not its concern.
function(vantrel_package name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;VERSION;MODULE;FONT" "TEMPLATES")
    set(unsigned ${CMAKE_CURRENT_BINARY_DIR}/${name}-unsigned)

    set(strip $<IF:$<CONFIG:Release>,--strip-all,--strip-debug>)
    add_custom_command(OUTPUT ${unsigned}.so ${unsigned}.debug
        COMMAND ${CMAKE_OBJCOPY} ${strip} $<TARGET_FILE:${arg_MODULE}> ${unsigned}.so
        COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${arg_MODULE}> ${unsigned}.debug
        DEPENDS ${arg_MODULE})
    vantrel_resources(${unsigned}.rcc / ${arg_TEMPLATES})

    vantrel_sign(${unsigned}.so ${arg_FOLDER}/clientDll)
    vantrel_sign(${unsigned}.debug ${arg_FOLDER}/clientPdb)
    vantrel_sign(${unsigned}.rcc ${arg_FOLDER}/prefabs)
    vantrel_sign(${arg_FONT} ${arg_FOLDER}/fonts)

    file(GENERATE OUTPUT ${unsigned}.version CONTENT ${arg_VERSION})
    add_custom_command(OUTPUT ${arg_FOLDER}/version
        COMMAND ${CMAKE_COMMAND} -E copy ${unsigned}.version ${arg_FOLDER}/version
        DEPENDS ${unsigned}.version)

    set(files clientDll clientPdb prefabs fonts version)
    list(TRANSFORM files PREPEND ${arg_FOLDER}/)
    add_custom_target(${name} ALL DEPENDS ${files})
    add_dependencies(${name} signing-keys)
endfunction()
