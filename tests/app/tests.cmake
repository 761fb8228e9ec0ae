kt_add_test(NAME test_baslangic SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_baslangic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_surumdenetimi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_hataisleyici.cpp)
kt_add_test(NAME test_anaform UI SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_anaform.cpp)
kt_add_test(NAME test_program_sureci SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_program_sureci.cpp)
if(TARGET KuponTakip)
    add_dependencies(test_program_sureci KuponTakip)
endif()
