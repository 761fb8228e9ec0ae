list(APPEND KT_CORE_SOURCES
    export/biffyazici.h export/biffyazici.cpp
    export/bilesikdosyayazici.h export/bilesikdosyayazici.cpp
    export/disaaktarici.h export/disaaktarici.cpp
    export/disaaktarimtablosu.h export/disaaktarimtablosu.cpp
    export/htmlyazici.h export/htmlyazici.cpp
    export/izgaratablosu.h export/izgaratablosu.cpp
    export/paketalani.h
    export/pdfyazi.h export/pdfyazi.cpp
    export/paylasilanmetinler.h export/paylasilanmetinler.cpp
    export/veripaketi.h export/veripaketi.cpp
    export/veripaketihatasi.h
    export/veripaketiokuyucu.h export/veripaketiokuyucu.cpp
    export/xlsyazici.h export/xlsyazici.cpp
)
list(APPEND KT_UI_SOURCES
    export/kayitdosyasi.h export/kayitdosyasi.cpp
)
