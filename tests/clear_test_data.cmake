# Clears the tests' copy of the game's data (DIR) before it is laid out
# afresh, all but the spoken words made when the game is built (speech/),
# which are made again only when the sets change.
file(GLOB entries LIST_DIRECTORIES true ${DIR}/*)
list(FILTER entries EXCLUDE REGEX "/speech$")
if(entries)
    file(REMOVE_RECURSE ${entries})
endif()
