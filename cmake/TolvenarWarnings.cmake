# Warnings for every target of ours.
function(tolvenar_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(TOLVENAR_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
