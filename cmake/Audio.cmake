# Renders the scores and recipes of assets/audio into generated/audio/<name>.wav.

find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_file(SOUNDFONT TimGM6mb.sf2 PATHS /usr/share /usr/local/share PATH_SUFFIXES sounds/sf2 soundfonts REQUIRED)

set(audio_scripts ${CMAKE_CURRENT_LIST_DIR}/audio)
set(audio_clips "")
file(GLOB_RECURSE audio_sources CONFIGURE_DEPENDS ${FC_ASSETS}/audio/*.score ${FC_ASSETS}/audio/*.recipe)
foreach(source IN LISTS audio_sources)
    cmake_path(GET source STEM name)
    string(REGEX MATCH "[a-z]+$" format ${source})
    set(clip ${FC_GENERATED}/audio/${name}.wav)
    add_custom_command(
        OUTPUT ${clip}
        COMMAND Python3::Interpreter -B ${audio_scripts}/render_clip.py ${source} ${clip}
                --fluidsynth ${FLUIDSYNTH} --soundfont ${SOUNDFONT}
        DEPENDS ${source} ${audio_scripts}/render_clip.py ${audio_scripts}/source.py ${audio_scripts}/${format}.py
        COMMENT "Rendering the sound ${name}"
        VERBATIM)
    list(APPEND audio_clips ${clip})
endforeach()

add_custom_target(audio DEPENDS ${audio_clips})
add_dependencies(generated_assets audio)
