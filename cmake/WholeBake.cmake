# Run by the install before anything is put in place, with `assets`, `bakes` and `build` set: an install without whole
# assets would leave a game that cannot start, so it installs nothing and says what is missing.
if(EXISTS "${assets}/contents.txt")
    return()
endif()
if(bakes)
    set(advice "The bake has not ended: build everything (cmake --build ${build}), which finishes it, and install then.")
else()
    set(advice "This build does not bake: point TRACTLORDS_ASSET_DIR at the assets of a build that has baked them \
whole, or build with TRACTLORDS_BAKE=ON.")
endif()
message(FATAL_ERROR "Nothing was installed, since the baked assets in ${assets} are not whole: their list, contents.txt, "
                    "which the bake writes last, is missing. ${advice}")
