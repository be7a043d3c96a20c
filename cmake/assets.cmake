# Files that ship beside the programs; AssetPath() finds them in the build folder and in an installed game.
set(DRAVELIN_ASSETS ${PROJECT_BINARY_DIR}/assets)

foreach(font RobotoCondensed-Regular.ttf RobotoCondensed-Bold.ttf RobotoCondensed-BoldItalic.ttf
        MaterialIcons-Regular.ttf)
    if(NOT EXISTS ${DRAVELIN_ASSETS}/${font})
        file(GLOB_RECURSE found FOLLOW_SYMLINKS /usr/share/fonts/${font} /usr/local/share/fonts/${font})
        if(NOT found)
            message(FATAL_ERROR "The font ${font} is not installed; scripts/packages.txt names its package.")
        endif()
        list(GET found 0 path)
        configure_file(${path} ${DRAVELIN_ASSETS}/${font} COPYONLY)
    endif()
endforeach()

install(DIRECTORY ${DRAVELIN_ASSETS}/ DESTINATION share/dravelin)
