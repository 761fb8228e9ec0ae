list(APPEND KT_UI_SOURCES
    ui/devices/formea.h ui/devices/formea.cpp
)
