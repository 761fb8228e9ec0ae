kt_add_test(NAME test_sevk_rapor SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/test_sevk_rapor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_ofis_planlari.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_smtp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_top_islemleri.cpp
    ${CMAKE_CURRENT_LIST_DIR}/test_uretim_raporu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/yerelsmtp.cpp)
