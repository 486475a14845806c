# Compiles assets/Level/campaign.txt into the binary level files of generated/Level/campaign, which the game
# loads and "fennowcrag-tools init-level-database" reads back. A fault in the text fails the build.

add_executable(compile-levels src/app/programs/compile-levels.cpp)
target_link_libraries(compile-levels PRIVATE fc_battle)
fc_sanitizer_defaults(compile-levels)

set(campaign_source ${FC_ASSETS}/Level/campaign.txt)
set(campaign_folder ${FC_GENERATED}/Level/campaign)
add_custom_command(
    OUTPUT ${campaign_folder}/level1.txt
    COMMAND compile-levels ${campaign_source} ${campaign_folder}
    DEPENDS compile-levels ${campaign_source}
    COMMENT "Compiling the campaign"
    VERBATIM)

add_custom_target(levels DEPENDS ${campaign_folder}/level1.txt)
add_dependencies(generated_assets levels)
