list(APPEND KT_UI_SOURCES
    ui/reports/formrapor.h ui/reports/formrapor.cpp
    ui/reports/formrdetay.h ui/reports/formrdetay.cpp
    ui/reports/formtopsorgu.h ui/reports/formtopsorgu.cpp
)
