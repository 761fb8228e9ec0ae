list(APPEND KT_CORE_SOURCES
    core/app/agdurumu.h core/app/agdurumu.cpp
    core/app/anamenu.h core/app/anamenu.cpp
    core/app/baslangic.h core/app/baslangic.cpp
    core/app/dagitimdosyalari.h core/app/dagitimdosyalari.cpp
    core/app/durummetinleri.h core/app/durummetinleri.cpp
    core/app/girisyoneticisi.h core/app/girisyoneticisi.cpp
    core/app/gunlukyedek.h core/app/gunlukyedek.cpp
    core/app/hataisleyici.h core/app/hataisleyici.cpp
    core/app/programacilisi.h core/app/programacilisi.cpp
    core/app/surumdenetimi.h core/app/surumdenetimi.cpp
    core/app/tekornek.h core/app/tekornek.cpp
    core/app/veritabaniacici.h core/app/veritabaniacici.cpp
)
