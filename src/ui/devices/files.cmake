list(APPEND KT_UI_SOURCES
    ui/devices/etiketayarekrani.h ui/devices/etiketayarekrani.cpp
)
