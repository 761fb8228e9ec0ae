#include "sescal.h"
