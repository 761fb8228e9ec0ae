kt_add_test(NAME test_uygulama SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_anamenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_baslangic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_surumdenetimi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_hataisleyici.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_giris.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_programacilisi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_veritabaniacici.cpp)
# Starts the built program as a child process, so it runs on its own.
kt_add_test(NAME test_program_sureci SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_program_sureci.cpp)
if(TARGET KuponTakip)
    add_dependencies(test_program_sureci KuponTakip)
endif()
