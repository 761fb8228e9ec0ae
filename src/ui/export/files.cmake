list(APPEND KT_UI_SOURCES
    ui/export/kayitdosyasi.h ui/export/kayitdosyasi.cpp
)
