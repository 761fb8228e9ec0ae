list(APPEND KT_CORE_SOURCES
    core/reports/mailgonderimi.h core/reports/mailgonderimi.cpp
    core/reports/sevkdetayi.h core/reports/sevkdetayi.cpp
    core/reports/sevkdetaymodeli.h core/reports/sevkdetaymodeli.cpp
    core/reports/sevkdetaypdfyazici.h core/reports/sevkdetaypdfyazici.cpp
    core/reports/sevkrapordeposu.h core/reports/sevkrapordeposu.cpp
    core/reports/sevkrapormodeli.h core/reports/sevkrapormodeli.cpp
    core/reports/sevkraporsatiri.h
    core/reports/smtpgonderici.h core/reports/smtpgonderici.cpp
    core/reports/topsorgusu.h core/reports/topsorgusu.cpp
    core/reports/topyerimodeli.h core/reports/topyerimodeli.cpp
    core/reports/uretimrapordeposu.h core/reports/uretimrapordeposu.cpp
    core/reports/uretimraporlayici.h core/reports/uretimraporlayici.cpp
    core/reports/uretimraporu.h core/reports/uretimraporu.cpp
    core/reports/uretimraporumodeli.h core/reports/uretimraporumodeli.cpp
    core/reports/vardiyalar.h core/reports/vardiyalar.cpp
)
