list(APPEND KT_UI_SOURCES
    ui/reports/sevkraporekrani.h ui/reports/sevkraporekrani.cpp
    ui/reports/sevkdetayekrani.h ui/reports/sevkdetayekrani.cpp
    ui/reports/topsorguekrani.h ui/reports/topsorguekrani.cpp
    ui/reports/uretimgrafigi.h ui/reports/uretimgrafigi.cpp
    ui/reports/uretimraporuekrani.h ui/reports/uretimraporuekrani.cpp
    ui/reports/uretimraporupdf.h ui/reports/uretimraporupdf.cpp
)
