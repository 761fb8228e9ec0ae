list(APPEND KT_CORE_SOURCES
    reports/sevkraporsatiri.h
    reports/sevkrapordeposu.h reports/sevkrapordeposu.cpp
    reports/sevkrapormodeli.h reports/sevkrapormodeli.cpp
    reports/sevkdetayi.h reports/sevkdetayi.cpp
    reports/sevkdetaymodeli.h reports/sevkdetaymodeli.cpp
    reports/sevkdetaypdfyazici.h reports/sevkdetaypdfyazici.cpp
    reports/mailgonderimi.h reports/mailgonderimi.cpp
    reports/smtpgonderici.h reports/smtpgonderici.cpp
    reports/topiadesi.h reports/topiadesi.cpp
    reports/topsorgusu.h reports/topsorgusu.cpp
    reports/topyerimodeli.h reports/topyerimodeli.cpp
)
list(APPEND KT_UI_SOURCES
    reports/formrapor.h reports/formrapor.cpp
    reports/formrdetay.h reports/formrdetay.cpp
    reports/formtopsorgu.h reports/formtopsorgu.cpp
)
