# Every target of ours runs moc through cmake/moc.sh.in (see there why).
# kt_moc_hizlandir() at the end of the top-level CMakeLists.txt.
function(kt_moc_hedefleri dizin cikti)
    get_property(hedefler DIRECTORY ${dizin} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(altlar DIRECTORY ${dizin} PROPERTY SUBDIRECTORIES)
    foreach(alt IN LISTS altlar)
        kt_moc_hedefleri(${alt} alttakiler)
        list(APPEND hedefler ${alttakiler})
    endforeach()
    set(${cikti} ${hedefler} PARENT_SCOPE)
endfunction()

function(kt_moc_hizlandir)
    get_target_property(KT_MOC Qt6::moc IMPORTED_LOCATION)
    set(KT_MOC_ATLA "")
    foreach(d IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
        string(APPEND KT_MOC_ATLA " -I${d}")
    endforeach()
    configure_file(${CMAKE_SOURCE_DIR}/cmake/moc.sh.in ${CMAKE_BINARY_DIR}/kt_moc.sh @ONLY
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
        WORLD_READ WORLD_EXECUTE)
    kt_moc_hedefleri(${CMAKE_SOURCE_DIR} hedefler)
    foreach(hedef IN LISTS hedefler)
        get_target_property(moc ${hedef} AUTOMOC)
        if(moc)
            set_target_properties(${hedef} PROPERTIES AUTOMOC_EXECUTABLE ${CMAKE_BINARY_DIR}/kt_moc.sh)
        endif()
    endforeach()
endfunction()
