# Rasterises assets/UIsprite/**/*.svg and the country flags into generated/sprites/. A sprite is made at
# its native size, which is quick to load, and again large enough for the densest display.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_path(ISO_FLAGS_DIR us.svg PATHS /usr/share /usr/local/share PATH_SUFFIXES iso-flags-svg/country-4x3 REQUIRED)

set(sprite_sources_dir ${FC_ASSETS}/UIsprite)
set(sprite_pictures "")
set(flag_countries
    AR AU AT BE BG BH BR CA CH CL CN CZ DE DK EG ES FR GB GR HR HU ID IN IE IL IT JP
    KZ KR LT MX MT MY NL NO NZ OM PH PL PR PT RO RU SA SG SK SE TH TR UY US VN ZA)

function(rasterise_sprite name source)
    set(picture ${FC_GENERATED}/sprites/${name}.png)
    cmake_path(GET picture PARENT_PATH folder)
    add_custom_command(
        OUTPUT ${picture}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${RSVG_CONVERT} ${ARGN} --output ${picture} ${source}
        DEPENDS ${source}
        COMMENT "Rasterising ${name}"
        VERBATIM)
    set(sprite_pictures ${sprite_pictures} ${picture} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sprite_sources CONFIGURE_DEPENDS RELATIVE ${sprite_sources_dir} ${sprite_sources_dir}/*.svg)
foreach(source IN LISTS sprite_sources)
    cmake_path(REMOVE_EXTENSION source LAST_ONLY OUTPUT_VARIABLE name)
    rasterise_sprite(${name}.native ${sprite_sources_dir}/${source})
    rasterise_sprite(${name} ${sprite_sources_dir}/${source} --zoom 3 --width 1536 --height 1536 --keep-aspect-ratio)
endforeach()

foreach(country IN LISTS flag_countries)
    string(TOLOWER ${country} file_name)
    rasterise_sprite(flags/${country} ${ISO_FLAGS_DIR}/${file_name}.svg --width 192 --height 144)
endforeach()

add_custom_target(sprites DEPENDS ${sprite_pictures})
add_dependencies(generated_assets sprites)
