# Run by the install before anything is put in place, with `assets`, `bakes` and `build` set: an install without whole
# assets would leave a game that cannot start, so it installs nothing and says what is missing. Whole is what the game
# asks of them at its start: a list of contents, which the bake writes last, and each file that it names there at the
# size that it gives. A bake begun again after a whole one and cut short leaves the last list beside files of other
# sizes.

# The list may hold any bytes, which the old rules of evaluation would warn of, and show.
cmake_policy(VERSION 3.25)
set(contents "${assets}/contents.txt")

if(bakes)
    set(advice "The bake has not ended: build everything (cmake --build ${build}), which finishes it, and install then.")
    set(advice_for_files "A bake has not ended since the list was written, or the files were changed after it: build \
everything (cmake --build ${build}), which finishes the bake, and install then; where the build has nothing left to \
do, remove ${assets} and build again, which bakes them anew.")
else()
    set(advice "This build does not bake: point TRACTLORDS_ASSET_DIR at the assets of a build that has baked them \
whole, or build with TRACTLORDS_BAKE=ON.")
    set(advice_for_files "${advice}")
endif()

function(refuse why advice)
    message(FATAL_ERROR "Nothing was installed, since the baked assets in ${assets} are not whole: ${why} ${advice}")
endfunction()

if(NOT EXISTS "${contents}" OR IS_DIRECTORY "${contents}")
    refuse("their list, contents.txt, which the bake writes last, is missing." "${advice}")
endif()

# The game reads the list as bytes: a line is a size, a space and a path inside the folder of printable characters,
# and anything else is no list. CMake reads text without its carriage returns, and its matches and replacements go no
# further than a NUL, so those are looked for first, in the bytes as they are. It splits its own lists at semicolons,
# keeps bracketed runs whole and takes a backslash for an escape, so while the lines are split those characters are
# held as control bytes, which no list may hold.
file(READ "${contents}" bytes HEX)
string(REGEX REPLACE ".." "\\0 " bytes "${bytes}")
string(FIND " ${bytes}" " 00 " nul)
file(READ "${contents}" text)
file(SIZE "${contents}" list_size)
string(LENGTH "${text}" text_size)
string(ASCII 1 open)
string(ASCII 2 close)
string(ASCII 3 semicolon)
string(ASCII 4 backslash)
string(ASCII 9 tab)
string(ASCII 11 vertical_tab)
string(ASCII 31 unit_separator)
string(ASCII 127 delete)
set(not_a_list "their list, contents.txt, is not a list of files.")
set(control "[${open}-${tab}${vertical_tab}-${unit_separator}${delete}]")
if(nul GREATER_EQUAL 0 OR NOT text_size EQUAL list_size OR text MATCHES "${control}")
    refuse("${not_a_list}" "${advice_for_files}")
endif()
if(text_size EQUAL 0)
    refuse("their list, contents.txt, names no file." "${advice_for_files}")
endif()
math(EXPR last "${text_size} - 1")
string(SUBSTRING "${text}" ${last} 1 ending)
if(ending STREQUAL "\n")
    string(SUBSTRING "${text}" 0 ${last} text)
    if(last EQUAL 0)
        refuse("${not_a_list}" "${advice_for_files}")
    endif()
endif()
string(REPLACE "[" "${open}" text "${text}")
string(REPLACE "]" "${close}" text "${text}")
string(REPLACE ";" "${semicolon}" text "${text}")
string(REPLACE "\\" "${backslash}" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

set(listed_count 0)
set(off_count 0)
set(named "")
set(separator "")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([0-9]+) (.+)$")
        refuse("${not_a_list}" "${advice_for_files}")
    endif()
    set(file "${CMAKE_MATCH_2}")
    string(REGEX REPLACE "^0+([0-9])" "\\1" size "${CMAKE_MATCH_1}")
    string(LENGTH "${size}" digits)
    # A size beyond what a file can have is no size.
    if(digits GREATER 20 OR (digits EQUAL 20 AND size STRGREATER "18446744073709551615"))
        refuse("${not_a_list}" "${advice_for_files}")
    endif()
    string(REPLACE "${open}" "[" file "${file}")
    string(REPLACE "${close}" "]" file "${file}")
    string(REPLACE "${semicolon}" ";" file "${file}")
    string(REPLACE "${backslash}" "\\" file "${file}")
    if(file MATCHES "^/" OR file MATCHES "(^|/)\\.\\.(/|$)")
        refuse("${not_a_list}" "${advice_for_files}")
    endif()

    math(EXPR listed_count "${listed_count} + 1")
    set(path "${assets}/${file}")
    set(actual "")
    if(EXISTS "${path}" AND NOT IS_DIRECTORY "${path}")
        file(SIZE "${path}" actual)
    endif()
    if(NOT actual STREQUAL size)
        math(EXPR off_count "${off_count} + 1")
        # The first few, as the game names them, so that the word stays short when a whole folder is gone.
        if(off_count LESS_EQUAL 3)
            string(APPEND named "${separator}${file}")
            set(separator ", ")
        endif()
    endif()
endforeach()

if(off_count GREATER 0)
    if(off_count GREATER 3)
        math(EXPR more "${off_count} - 3")
        string(APPEND named " and ${more} more")
    endif()
    refuse("${off_count} of the ${listed_count} files that their list, contents.txt, names are missing or not at the \
sizes that it gives: ${named}." "${advice_for_files}")
endif()
