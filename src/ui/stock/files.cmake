list(APPEND KT_UI_SOURCES
    ui/stock/aktarimdene.h ui/stock/aktarimdene.cpp
    ui/stock/form_stokal.h ui/stock/form_stokal.cpp
    ui/stock/form_stokout.h ui/stock/form_stokout.cpp
    ui/stock/formstok.h ui/stock/formstok.cpp
)
