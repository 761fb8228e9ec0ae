#include "yardim.h"
