list(APPEND KT_CORE_SOURCES
    core/export/biffyazici.h core/export/biffyazici.cpp
    core/export/bilesikdosyayazici.h core/export/bilesikdosyayazici.cpp
    core/export/disaaktarici.h core/export/disaaktarici.cpp
    core/export/disaaktarimtablosu.h core/export/disaaktarimtablosu.cpp
    core/export/htmlyazici.h core/export/htmlyazici.cpp
    core/export/izgaratablosu.h core/export/izgaratablosu.cpp
    core/export/paketalani.h
    core/export/paylasilanmetinler.h core/export/paylasilanmetinler.cpp
    core/export/pdfyazi.h core/export/pdfyazi.cpp
    core/export/veripaketi.h core/export/veripaketi.cpp
    core/export/veripaketihatasi.h
    core/export/veripaketiokuyucu.h core/export/veripaketiokuyucu.cpp
    core/export/xlsyazici.h core/export/xlsyazici.cpp
    core/export/xlsxyazici.h core/export/xlsxyazici.cpp
)
