#pragma once

// A disk that turns slow on demand, for the plant-day simulator's helper
// processes: while the file KT_YAVAS_DISK names exists, each write and sync of
// this process's SQLite files sleeps KT_YAVAS_DISK_MS (default 200) first.
// Installs itself as the default SQLite file layer, over the platform's, when
// KT_YAVAS_DISK is set; call before the database is opened.
void YavasDiskKur();
