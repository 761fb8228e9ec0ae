#include "ipucutablosu.h"
