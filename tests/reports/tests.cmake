kt_add_test(NAME test_sevk_rapor SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_sevk_rapor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_ofis_planlari.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_smtp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_top_islemleri.cpp
    ${CMAKE_CURRENT_LIST_DIR}/yerelsmtp.cpp)
kt_add_test(NAME test_sevk_rapor_ekranlari UI SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_sevk_rapor_ekranlari.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_top_sorgu_ekrani.cpp
    ${CMAKE_CURRENT_LIST_DIR}/yerelsmtp.cpp)
