# Embedded resources of kt_ui (sounds, help pages).
