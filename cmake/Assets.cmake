# Programs look for their data beside bin/: assets/ is the authored folder itself, generated/ holds what
# the build makes from it.
set(FC_ASSETS ${CMAKE_SOURCE_DIR}/assets)
set(FC_GENERATED ${CMAKE_BINARY_DIR}/generated)
file(CREATE_LINK ${FC_ASSETS} ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
file(MAKE_DIRECTORY ${FC_GENERATED})

find_file(ISO_COUNTRIES iso_3166-1.json PATHS /usr/share /usr/local/share PATH_SUFFIXES iso-codes/json REQUIRED)
configure_file(${ISO_COUNTRIES} ${FC_GENERATED}/countries.json COPYONLY)

# Each kind of generated asset makes this target depend on its own.
add_custom_target(generated_assets ALL)
