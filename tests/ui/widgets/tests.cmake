kt_add_test(NAME test_pencereler UI SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_paylasilan_pencereler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_ui_yordamlari.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_yardim.cpp)
# The help pages come from the built program's folder.
if(TARGET KuponTakip)
    add_dependencies(test_pencereler KuponTakip)
endif()
