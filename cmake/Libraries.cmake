find_package(PkgConfig REQUIRED)

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
# In single precision, contact normals on a floor hundreds of metres long are too rough to run on.
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet-float64)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(Xiph REQUIRED IMPORTED_TARGET theoradec vorbisfile ogg)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)

# These come with neither a CMake package nor a usable pkg-config file.
find_library(TinyGltf tinygltf REQUIRED)
find_library(Recast Recast REQUIRED)
find_library(Detour Detour REQUIRED)
find_library(DetourCrowd DetourCrowd REQUIRED)
