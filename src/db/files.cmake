list(APPEND KT_CORE_SOURCES
    db/cevrimiciyedek.h db/cevrimiciyedek.cpp
    db/sqlitetutamagi.h db/sqlitetutamagi.cpp
    db/sqlitedeyimi.h db/sqlitedeyimi.cpp
    db/islem.h db/islem.cpp
    db/kayitdene.h db/kayitdene.cpp
    db/kayitisareti.h db/kayitisareti.cpp
    db/odbcdeyimi.h db/odbcdeyimi.cpp
    db/sema.h db/sema.cpp
    db/udldosyasi.h db/udldosyasi.cpp
    db/veritabani.h db/veritabani.cpp
)
