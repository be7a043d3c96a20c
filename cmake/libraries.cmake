find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Each becomes the target PkgConfig::<name>. Header-only libraries (Boost, GLM, CLI11, toml++) lie on
# the compiler's own search path.
foreach(name sdl2 glesv2 freetype2 bullet openal ogg theoradec theoraenc vorbis vorbisenc sqlite3 libsodium libjwt
        libenet fmt stb)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${name})
endforeach()
