#include "yazici.h"
