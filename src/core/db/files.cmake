list(APPEND KT_CORE_SOURCES
    core/db/cevrimiciyedek.h core/db/cevrimiciyedek.cpp
    core/db/deyim.h
    core/db/sayimetni.h
    core/db/islem.h core/db/islem.cpp
    core/db/kayitdene.h core/db/kayitdene.cpp
    core/db/kayitisareti.h core/db/kayitisareti.cpp
    core/db/odbcdeyimi.h core/db/odbcdeyimi.cpp
    core/db/pgservisdosyasi.h core/db/pgservisdosyasi.cpp
    core/db/sema.h core/db/sema.cpp
    core/db/sqlitedeyimi.h core/db/sqlitedeyimi.cpp
    core/db/sqlitetutamagi.h core/db/sqlitetutamagi.cpp
    core/db/udldosyasi.h core/db/udldosyasi.cpp
    core/db/veritabani.h core/db/veritabani.cpp
)
