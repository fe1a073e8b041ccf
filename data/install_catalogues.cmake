# Puts the colour cards and fabrics the suite ships into a program folder: every file of
# <SHIPPED>/paletas and <SHIPPED>/tejidos goes into the folder of the same name under
# <PROGRAM_FOLDER>, unless that folder holds a file of that name already, in any letter case (the
# programs find cards and fabrics without regard to case). The program folder is where the user's
# own cards and fabrics live, so a card the user has changed, or a file of their own that happens
# to carry a shipped name, is never replaced; a shipped file the user has deleted comes back.
#     cmake -DSHIPPED=<folder> -DPROGRAM_FOLDER=<folder> -P install_catalogues.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT SHIPPED OR NOT PROGRAM_FOLDER)
    message(FATAL_ERROR "install_catalogues.cmake needs SHIPPED and PROGRAM_FOLDER")
endif()

foreach(folder paletas tejidos)
    file(GLOB shipped LIST_DIRECTORIES false "${SHIPPED}/${folder}/*")
    if(NOT shipped)
        continue()
    endif()
    set(target "${PROGRAM_FOLDER}/${folder}")
    file(MAKE_DIRECTORY "${target}")
    file(GLOB present LIST_DIRECTORIES true "${target}/*")
    set(present_names)
    foreach(path IN LISTS present)
        get_filename_component(name "${path}" NAME)
        string(TOLOWER "${name}" name)
        list(APPEND present_names "${name}")
    endforeach()
    foreach(path IN LISTS shipped)
        get_filename_component(name "${path}" NAME)
        string(TOLOWER "${name}" lower)
        if(NOT lower IN_LIST present_names)
            file(COPY_FILE "${path}" "${target}/${name}")
        endif()
    endforeach()
endforeach()
