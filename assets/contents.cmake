# cmake -Dfolder=FOLDER -P contents.cmake writes FOLDER/contents.txt: the size and the path of every file there that the
# game reads, one a line. The build writes it only once every bake has ended well, and the game starts only where each
# file that it names is there at its size, so that a bake cut short or a copy that left files out is told, not played.
# The kinds are those that the install takes.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${folder}"
     "${folder}/img/*.png" "${folder}/sound/*.ogg" "${folder}/sound/*.wav" "${folder}/video/*.ogv"
     "${folder}/Localization/*.csv")
list(FILTER files EXCLUDE REGEX "(^|/)CMakeFiles/")
list(SORT files)
set(lines "")
foreach(file IN LISTS files)
    file(SIZE "${folder}/${file}" size)
    string(APPEND lines "${size} ${file}\n")
endforeach()
# Whole or not at all, for a game that starts while it is written.
file(WRITE "${folder}/contents.txt.part" "${lines}")
file(RENAME "${folder}/contents.txt.part" "${folder}/contents.txt")
