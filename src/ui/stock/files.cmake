list(APPEND KT_UI_SOURCES
    ui/stock/aktarimdene.h ui/stock/aktarimdene.cpp
    ui/stock/stokalmaekrani.h ui/stock/stokalmaekrani.cpp
    ui/stock/fasoncusevkekrani.h ui/stock/fasoncusevkekrani.cpp
    ui/stock/stokekrani.h ui/stock/stokekrani.cpp
)
