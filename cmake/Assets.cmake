# Every preset shares one baked folder. The baker knows by itself what is out of date.
set(HELDRA_ASSETS ${PROJECT_SOURCE_DIR}/build/assets)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_target(assets ALL
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/bake ${HELDRA_ASSETS}
    COMMENT "Baking assets"
    VERBATIM)
